#include "game/ui/overlays/TooltipPopup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"

namespace tide {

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

Vec2 TooltipPopup::GetSizeDelta() const {
    return bgRectTransform->GetSize();
}

} // namespace tide
