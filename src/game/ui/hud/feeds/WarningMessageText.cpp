#include "game/ui/hud/feeds/WarningMessageText.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/Screen.h"
#include "game/core/messages/UiMessages.h"
#include "game/ui/GUIManager.h"

#include <algorithm>

namespace tide {

namespace {

/// Reference pixels between the line and what it keeps clear of.
constexpr float GAP = 12;

/// Whether the fading groups above the node leave it to be seen.
bool IsFadedOut(const SceneNode& node) {
    for (const SceneNode* above = &node; above; above = above->GetParent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->alpha <= 0) {
            return true;
        }
    }
    return false;
}

} // namespace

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
    const std::optional<float> drop = isCovered ? std::nullopt : FindClearDrop();
    if (drop) {
        line.Pin(anchor::TOP, {0, -*drop});
    } else {
        line.Pin(anchor::BOTTOM, FindClearSpotAtTheFoot());
    }
}

std::optional<float> WarningMessageText::FindClearDrop() const {
    const float scale = Canvas::GetScaleFactor();
    const Vec2 screen = Screen::GetSize();
    const Rect line = RectTransform::Of(background->GetNode()).GetScreenRect();
    const auto* canvas = GetComponentInParent<Canvas>();
    const std::vector<Rect> controls =
        canvas ? ListControlsShown(canvas->GetRootCanvas().GetNode()) : std::vector<Rect>();
    float drop = FindDropBelowBanners();
    // Down past each control that the line would lie on, as long as it stays on the screen.
    for (std::size_t tries = 0; tries <= controls.size(); ++tries) {
        const Rect there{{line.GetMin().x, screen.y - drop * scale - line.size.y}, line.size};
        if (there.GetMin().y < 0) {
            return std::nullopt;
        }
        const auto below =
            std::ranges::find_if(controls, [&](const Rect& control) { return control.Overlaps(there); });
        if (below == controls.end()) {
            return drop;
        }
        drop = (screen.y - below->GetMin().y) / scale + GAP;
    }
    return std::nullopt;
}

Vec2 WarningMessageText::FindClearSpotAtTheFoot() const {
    const float scale = Canvas::GetScaleFactor();
    const float width = Screen::GetSize().x;
    const Vec2 size = RectTransform::Of(background->GetNode()).GetScreenRect().size;
    const float lift = FindLiftInsideBorders();
    std::vector<Rect> controls;
    for (const Ref<Image>& border : bordersAround) {
        if (border && border->GetNode().IsActiveInHierarchy()) {
            std::ranges::copy(ListControlsShown(*border->GetNode().GetParent()),
                              std::back_inserter(controls));
            std::ranges::copy(ListTextsShown(*border->GetNode().GetParent()), std::back_inserter(controls));
        }
    }
    // The middle, or else the nearest spot beside a control that the line would lie on, on the screen.
    const float middle = (width - size.x) / 2;
    std::vector<float> lefts{middle};
    for (const Rect& control : controls) {
        lefts.push_back(control.GetMax().x + GAP * scale);
        lefts.push_back(control.GetMin().x - GAP * scale - size.x);
    }
    const auto fromMiddle = [middle](float left) { return std::abs(left - middle); };
    std::ranges::stable_sort(lefts, {}, fromMiddle);
    const float edge = lift * scale;
    for (const float left : lefts) {
        const Rect there{{left, lift * scale}, size};
        const bool isOnScreen = left >= edge && left + size.x <= width - edge;
        if (isOnScreen &&
            std::ranges::none_of(controls, [&](const Rect& control) { return control.Overlaps(there); })) {
            return {(left - middle) / scale, lift};
        }
    }
    return {0, lift};
}

std::vector<Rect> WarningMessageText::ListControlsShown(const SceneNode& root) {
    // Larger ones are backdrops, lists and the joystick's area, which the line may lie on.
    constexpr float LARGEST_SHARE = 0.25f;
    std::vector<Rect> controls;
    const Rect screen{{}, Screen::GetSize()};
    for (const Selectable* control : root.GetComponentsInChildren<Selectable>()) {
        const Rect rect = RectTransform::Of(control->GetNode()).GetScreenRect().Intersection(screen);
        const float share = rect.IsEmpty() ? 0 : rect.size.x * rect.size.y / (screen.size.x * screen.size.y);
        if (share > 0 && share <= LARGEST_SHARE && control->IsActiveAndEnabled()) {
            controls.push_back(rect);
        }
    }
    return controls;
}

std::vector<Rect> WarningMessageText::ListTextsShown(const SceneNode& root) {
    std::vector<Rect> texts;
    const Rect screen{{}, Screen::GetSize()};
    for (const Text* text : root.GetComponentsInChildren<Text>()) {
        const Rect rect = RectTransform::Of(text->GetNode()).GetScreenRect().Intersection(screen);
        if (!rect.IsEmpty() && !text->GetText().empty() && text->GetDrawnColor().a > 0 &&
            !IsFadedOut(text->GetNode())) {
            texts.push_back(rect);
        }
    }
    return texts;
}

float WarningMessageText::FindDropBelowBanners() const {
    float drop = dropFromTop;
    for (const Ref<RectTransform>& banner : bannersAbove) {
        if (banner && banner->GetNode().IsActiveInHierarchy()) {
            const float bottom = Screen::GetSize().y - banner->GetScreenRect().GetMin().y;
            drop = std::max(drop, bottom / Canvas::GetScaleFactor() + GAP);
        }
    }
    return drop;
}

float WarningMessageText::FindLiftInsideBorders() const {
    float lift = liftFromBottom;
    for (const Ref<Image>& border : bordersAround) {
        if (border && border->GetNode().IsActiveInHierarchy() && border->GetSprite()) {
            lift = std::max(lift, border->GetSprite()->GetBorder().bottom * border->borderScale + GAP);
        }
    }
    return lift;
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
