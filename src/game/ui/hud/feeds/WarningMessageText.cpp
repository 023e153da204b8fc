#include "game/ui/hud/feeds/WarningMessageText.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/Screen.h"
#include "game/core/messages/UiMessages.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/MessengerPopup.h"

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
    if (const auto* element = GetComponent<LayoutElement>()) {
        _wrapWidthOnTop = element->GetMaxSize().x;
    }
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
    SetWrapWidth(!drop);
    if (drop) {
        line.Pin(anchor::TOP, {0, -*drop});
    } else {
        line.Pin(anchor::BOTTOM, FindClearSpotAtTheFoot());
    }
}

void WarningMessageText::SetWrapWidth(bool isAtTheFoot) {
    auto* element = GetComponent<LayoutElement>();
    const float width = isAtTheFoot && widestAtTheFoot > 0 ? widestAtTheFoot : _wrapWidthOnTop;
    if (element && element->GetMaxSize().x != width) {
        element->SetMaxSize({width, element->GetMaxSize().y});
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
    const Vec2 screen = Screen::GetSize();
    const Vec2 size = RectTransform::Of(background->GetNode()).GetScreenRect().size;
    const float lift = FindLiftInsideBorders();
    const auto* canvas = GetComponentInParent<Canvas>();
    const SceneNode* root = canvas ? &canvas->GetRootCanvas().GetNode() : nullptr;
    std::vector<Rect> things = root ? ListControlsShown(*root) : std::vector<Rect>();
    for (const Ref<Image>& border : bordersAround) {
        if (border && border->GetNode().IsActiveInHierarchy()) {
            std::ranges::copy(ListTextsShown(*border->GetNode().GetParent()), std::back_inserter(things));
        }
    }
    const std::vector<Rect> frames = root ? ListFramesShown(*root) : std::vector<Rect>();
    // At the foot, else just above one of the things that the line would lie on there, the lowest first.
    std::vector<float> bottoms{lift * scale};
    for (const Rect& thing : things) {
        bottoms.push_back(thing.GetMax().y + GAP * scale);
    }
    std::ranges::sort(bottoms);
    std::vector<Rect> obstacles = things;
    for (const Rect& frame : frames) {
        obstacles.push_back({frame.position - Vec2(GAP * scale), frame.size + Vec2(2 * GAP * scale)});
    }
    const float middle = (screen.x - size.x) / 2;
    for (const float bottom : bottoms) {
        if (bottom < lift * scale || bottom + size.y > screen.y / 2) {
            continue;
        }
        if (const std::optional<float> left = FindClearLeft(bottom, size, lift * scale, obstacles)) {
            return {(*left - middle) / scale, bottom / scale};
        }
    }
    return {0, lift};
}

std::optional<float> WarningMessageText::FindClearLeft(float bottom, Vec2 size, float edge,
                                                       const std::vector<Rect>& things) {
    const float scale = Canvas::GetScaleFactor();
    const float width = Screen::GetSize().x;
    // The middle, or else the nearest spot beside a thing that the line would lie on, on the screen.
    const float middle = (width - size.x) / 2;
    std::vector<float> lefts{middle};
    for (const Rect& thing : things) {
        lefts.push_back(thing.GetMax().x + GAP * scale);
        lefts.push_back(thing.GetMin().x - GAP * scale - size.x);
    }
    const auto fromMiddle = [middle](float left) { return std::abs(left - middle); };
    std::ranges::stable_sort(lefts, {}, fromMiddle);
    for (const float left : lefts) {
        const Rect there{{left, bottom}, size};
        const bool isOnScreen = left >= edge && left + size.x <= width - edge;
        if (isOnScreen &&
            std::ranges::none_of(things, [&](const Rect& thing) { return thing.Overlaps(there); })) {
            return left;
        }
    }
    return std::nullopt;
}

std::vector<Rect> WarningMessageText::ListControlsShown(const SceneNode& root) {
    // Larger ones are backdrops, lists and the joystick's area, which the line may lie on.
    constexpr float LARGEST_SHARE = 0.25f;
    std::vector<Rect> controls;
    const Rect screen{{}, Screen::GetSize()};
    for (const Selectable* control : root.GetComponentsInChildren<Selectable>()) {
        const SceneNode& node = control->GetNode();
        const Rect rect =
            RectTransform::Of(const_cast<SceneNode&>(node)).GetScreenRect().Intersection(screen);
        const float share = rect.IsEmpty() ? 0 : rect.size.x * rect.size.y / (screen.size.x * screen.size.y);
        if (share > 0 && share <= LARGEST_SHARE && control->IsActiveAndEnabled() && !IsFadedOut(node) &&
            !node.GetComponentInParent<MessengerPopup>()) {
            Rect whole = rect;
            for (const Rect& label : ListTextsShown(node)) {
                whole = Rect::FromCorners(glm::min(whole.GetMin(), label.GetMin()),
                                          glm::max(whole.GetMax(), label.GetMax()));
            }
            controls.push_back(whole);
        }
    }
    return controls;
}

std::vector<Rect> WarningMessageText::ListFramesShown(const SceneNode& root) {
    std::vector<Rect> frames;
    for (const ShrinkToFit* frame : root.GetComponentsInChildren<ShrinkToFit>()) {
        if (frame->IsActiveAndEnabled() && !IsFadedOut(frame->GetNode())) {
            frames.push_back(RectTransform::Of(const_cast<SceneNode&>(frame->GetNode())).GetScreenRect());
        }
    }
    return frames;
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
