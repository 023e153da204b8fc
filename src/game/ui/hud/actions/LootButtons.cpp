/*
 * Polls while a loot button is enabled, to keep it usable only when the monitor says so, and
 * publishes a request when it is pressed. The base class starts and stops the polling, and the
 * derived class supplies the check and the action.
 */
#include "game/ui/hud/actions/LootButtons.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/player/PlayerInteractionMonitor.h"

namespace tide {

namespace {

constexpr float CHECK_SECONDS = 0.2f;

} // namespace

void GetLootActionButton::Construct(Container& container) {
    BaseActionButton::Construct(container);
    _updateHelper = container.ResolveShared<UpdateProcessHelper>();
    _monitor = container.Resolve<PlayerInteractionMonitor>();
}

void GetLootActionButton::OnEnable() {
    _updateHelper->Start({this, &GetLootActionButton::Tick}, ProcessFlag::Independent, {}, CHECK_SECONDS);
}

void GetLootActionButton::OnDisable() {
    _updateHelper->Stop();
}

void TakeLootByHandButton::OnEnable() {
    // This override replaces the base's, so without this call the polling would not start.
    GetLootActionButton::OnEnable();
    damageProgress->SetFillAmount(1);
    InitButton({this, [this] { MessageHub::Publish<TakeLootRequested>(this); }});
}

void TakeLootByHandButton::Tick(float) {
    SetInteractable(_monitor->CanTakeLoot());
}

} // namespace tide
