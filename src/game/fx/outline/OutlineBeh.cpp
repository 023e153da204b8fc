#include "game/fx/outline/OutlineBeh.h"

#include "engine/inject/Container.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/HeroEvents.h"
#include "game/fx/outline/OutlineConfig.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/statuses/StatusController.h"

namespace tide {

void OutlineBeh::Construct(Container& container) {
    _monitor = container.TryResolve<PlayerInteractionMonitor>();
}

void OutlineBeh::OnEnable() {
    GlobalEvents::Hero().PlayerDied.Add({this, &OutlineBeh::OnPlayerDied});
    TryToShow();
}

void OutlineBeh::OnDisable() {
    GlobalEvents::Hero().PlayerDied.Remove({this, &OutlineBeh::OnPlayerDied});
    TakeOff();
}

void OutlineBeh::OnUpdate() {
    // A hero who lies dead uses nothing; the outline comes back if he stands again by the object.
    if (_isActive && IsHeroDead()) {
        TakeOff();
    }
    TryToShow();
}

// Floating loot is outlined for the hook with no monitor of its own, so the hero's health is asked as well.
bool OutlineBeh::IsHeroDead() const {
    const StatusController* statuses = InjectHelper::GetStatusController();
    return (_monitor && _monitor->IsDead()) || (statuses && statuses->IsDead());
}

void OutlineBeh::TakeOff() {
    for (const auto& [renderer, own, outlined] : std::exchange(_swaps, {})) {
        // A mesh that has been given another material meanwhile, as for placing, keeps that.
        if (renderer && renderer->GetSharedMaterial() == outlined) {
            renderer->SetSharedMaterial(own);
        }
    }
    _isActive = false;
}

void OutlineBeh::TryToShow() {
    if (_isActive || !_isAllowed || (_monitor && !_monitor->CanInteract()) || IsHeroDead()) {
        return;
    }
    _isActive = true;
    const Mat2OutlinedConfigDict* outlines = InjectHelper::GetMat2OutlinedConfigDict();
    for (MeshRenderer* renderer : GetNode().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        const std::shared_ptr<Material> own = renderer->GetSharedMaterial();
        if (const OutlineConfig* config = outlines ? outlines->GetOutlineConfig(own.get()) : nullptr) {
            _swaps.push_back({renderer, own, config->GetMaterial()});
            renderer->SetSharedMaterial(config->GetMaterial());
        }
    }
}

} // namespace tide
