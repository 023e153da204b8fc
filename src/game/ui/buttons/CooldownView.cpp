#include "game/ui/buttons/CooldownView.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/Container.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

void CooldownView::Construct(Container& container) {
    _updater = container.ResolveShared<UpdateProcessHelper>();
    _updater->OnStop.Add({this, &CooldownView::OnEnd});
}

void CooldownView::OnCreate() {
    if (!_updater->IsActive()) {
        Reset();
    }
}

void CooldownView::StartCooldown(float seconds, Callback<> onFinish) {
    if (seconds <= 0 || _updater->IsActive()) {
        return;
    }
    _cooldown = _cooldownTimer = seconds;
    _finishCallback = std::move(onFinish);
    _updater->Start({this, &CooldownView::Tick}, ProcessFlag::UI,
                    {this, [this] { return _cooldownTimer <= 0; }});
    GetBlocker().SetActive(true);
}

void CooldownView::StopCooldown() {
    _updater->Stop();
    Reset();
}

bool CooldownView::IsBlocked() const {
    return GetBlocker().IsActiveSelf();
}

SceneNode& CooldownView::GetBlocker() const {
    return Ref(GetComponentInChildren<Button>(Search::IncludeInactive))->GetNode();
}

void CooldownView::Tick(float seconds) {
    _cooldownTimer -= seconds;
    progressImage->SetFillAmount(_cooldownTimer / _cooldown);
}

void CooldownView::OnEnd() {
    Reset();
    _finishCallback();
}

void CooldownView::Reset() {
    progressImage->SetFillAmount(0);
    GetBlocker().SetActive(false);
    PassHoldsToTheButton();
}

/// A button that is only tapped is left alone: a finger that rests on it through the cooldown taps nothing. A
/// hidden button hears nothing, and keeps the finger on the blocker until it shows again.
void CooldownView::PassHoldsToTheButton() {
    if (MyButton* button = GetComponentInParent<MyButton>();
        button && button->IsActiveAndEnabled() && button->OnPointerDownEvent && !IsBlocked()) {
        EventSystem::PassPresses(GetBlocker(), button->GetNode());
    }
}

} // namespace tide
