/*
 * Turns touches into calls on the popup. A pointer press hides it at once, while a release just
 * sets `_shouldHide`, so the tooltip outlasts the finger and goes at the next touch on the UI.
 * That touch may then show another.
 */
#include "game/ui/overlays/TooltipManager.h"

#include "engine/canvas/RectTransform.h"
#include "game/core/messages/PointerMessages.h"
#include "game/player/input/TouchInputBeh.h"
#include "game/ui/controls/Tooltips.h"
#include "game/ui/overlays/TooltipPopup.h"

namespace tide {

TooltipManager::TooltipManager(TooltipPopup& popup, TouchInputBeh& touchInput)
    : _popup(popup), _touchInput(touchInput) {}

void TooltipManager::Initialize() {
    _touchInput->FingerDownOnUi.Add({this, &TooltipManager::OnFingerDownOnUi});
    _tokens.push_back(MessageHub::Subscribe<PointerDown>({this, [this] { _popup->Hide(); }}));
    _tokens.push_back(MessageHub::Subscribe<PointerUp>({this, [this] { _shouldHide = true; }}));
}

void TooltipManager::Dispose() {
    MessageHub::Unsubscribe(_tokens);
    // The touch input may be gone before this manager is disposed of, so its reference is checked
    // first.
    if (_touchInput) {
        _touchInput->FingerDownOnUi.Remove({this, &TooltipManager::OnFingerDownOnUi});
    }
}

void TooltipManager::OnFingerDownOnUi(const std::vector<SceneNode*>& hits, Vec2 screenPosition) {
    if (_shouldHide) {
        _popup->Hide();
    }
    for (const SceneNode* hit : hits) {
        if (const auto* info = hit->GetComponentInParent<ITooltipInfo>()) {
            _shouldHide = false;
            // An info that is also a component can be followed and kept clear of; for others the
            // text is shown at the pointer.
            if (const auto* explained = dynamic_cast<const Component*>(info)) {
                _popup->ShowFor(*info, *explained, screenPosition);
            } else {
                _popup->Show(info->GetText(), screenPosition);
            }
        }
    }
}

} // namespace tide
