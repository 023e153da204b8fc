#include "game/ui/hud/feeds/WarningMessageText.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Screen.h"
#include "game/core/messages/UiMessages.h"
#include "game/ui/GUIManager.h"

#include <algorithm>

namespace tide {

void WarningMessageText::OnCreate() {
    _text = GetComponent<Text>();
    MessageHub::Subscribe<GameWarningMessage>({this, &WarningMessageText::OnWarning});
    SetShown(false);
}

void WarningMessageText::OnUpdate() {
    Place();
    if (_showTimeLeft > 0) {
        _showTimeLeft -= Time::GetDelta();
        return;
    }
    const float alpha = _text->GetColor().a - ALPHA_DROP_SPEED * Time::GetDelta();
    SetAlpha(std::max(alpha, 0.f));
    SetShown(alpha > 0);
}

void WarningMessageText::OnWarning(const GameWarningMessage& message) {
    Place();
    _text->SetText(message.content);
    _showTimeLeft = TEXT_SHOW_TIME;
    SetAlpha(1);
    SetShown(true);
}

void WarningMessageText::Place() {
    // Bubbles and notes hang over the world, and give way to the line by themselves.
    const auto coversTheTop = [](WindowType type) {
        return type != WindowType::DialogueBubble && type != WindowType::MessengerPopup;
    };
    const GUIManager* manager = GUIManager::GetInstance();
    const bool isCovered = manager && (manager->IsAnyWindowOpen() ||
                                       std::ranges::any_of(manager->GetOpenedPopupTypes(), coversTheTop));
    RectTransform& line = RectTransform::Of(background->GetNode());
    if (isCovered) {
        line.Pin(anchor::BOTTOM, {0, liftFromBottom});
    } else {
        line.Pin(anchor::TOP, {0, -FindDropBelowBanners()});
    }
}

float WarningMessageText::FindDropBelowBanners() const {
    constexpr float GAP = 12; // Reference pixels.
    float drop = dropFromTop;
    for (const Ref<RectTransform>& banner : bannersAbove) {
        if (banner && banner->GetNode().IsActiveInHierarchy()) {
            const float bottom = Screen::GetSize().y - banner->GetScreenRect().GetMin().y;
            drop = std::max(drop, bottom / Canvas::GetScaleFactor() + GAP);
        }
    }
    return drop;
}

void WarningMessageText::SetAlpha(float alpha) {
    _text->SetColor(_text->GetColor().WithAlpha(alpha));
    background->SetColor(Color::White().WithAlpha(alpha));
}

void WarningMessageText::SetShown(bool isShown) {
    background->GetNode().SetActive(isShown);
    GetNode().SetActive(isShown);
}

} // namespace tide
