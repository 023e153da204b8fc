#include "game/ui/overlays/TooltipPopup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"

namespace tide {

namespace {

constexpr float GAP = 16; ///< Screen pixels between the bubble and what it explains.

} // namespace

void TooltipPopup::Construct(Container& container) {
    _canvas = container.Resolve<Canvas>(InjectTag::Canvas_Popup);
}

void TooltipPopup::Show(std::string_view message) {
    GetNode().SetActive(true);
    if (const SceneNode* parent = GetNode().GetParent()) {
        GetNode().SetSiblingIndex(parent->GetChildCount());
    }
    text->SetText(message);
    bgRectTransform->SetSize(glm::ceil(text->Measure(maxWidth)) + BACKGROUND_MARGIN);
}

void TooltipPopup::Show(std::string_view message, Vec2 screenPosition) {
    Show(message);
    SetPointerPosition(screenPosition);
}

void TooltipPopup::Hide() {
    GetNode().SetActive(false);
}

void TooltipPopup::SetPosition(Vec2 canvasPosition) {
    popupRectTransform->GetNode().SetLocalPosition({canvasPosition, 0});
}

void TooltipPopup::SetPointerPosition(Vec2 screenPosition) {
    const RectTransform& canvas = _canvas->GetRectTransform();
    const Vec2 limit = canvas.GetSize() / 2.f - GetSizeDelta() - padding;
    SetPosition(glm::min(canvas.ScreenToLocal(screenPosition + offset).value_or(Vec2()), limit));
}

void TooltipPopup::KeepClearOf(const Rect& explained) {
    const Rect bubble = bgRectTransform->GetScreenRect();
    if (explained.IsEmpty() || !bubble.Overlaps(explained)) {
        return;
    }
    const float room = _canvas->GetRectTransform().GetScreenRect().GetMax().x - explained.GetMax().x;
    if (room >= bubble.size.x + GAP) {
        MoveBy({explained.GetMax().x + GAP - bubble.GetMin().x, 0});
    } else {
        MoveBy({0, explained.GetMin().y - GAP - bubble.GetMax().y});
    }
}

void TooltipPopup::MoveBy(Vec2 screenShift) {
    const RectTransform& canvas = _canvas->GetRectTransform();
    const Vec2 from = bgRectTransform->GetScreenRect().GetMin();
    const std::optional<Vec2> start = canvas.ScreenToLocal(from);
    const std::optional<Vec2> end = canvas.ScreenToLocal(from + screenShift);
    if (start && end) {
        SetPosition(Vec2(popupRectTransform->GetNode().GetLocalPosition()) + *end - *start);
    }
}

Vec2 TooltipPopup::GetSizeDelta() const {
    return bgRectTransform->GetSize();
}

} // namespace tide
