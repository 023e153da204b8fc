/*
 * Shows a tutorial hint as a bubble, beside the step's target or at the model's own position, and
 * keeps it within the canvas. `ShowWindow` fills in the text, sizes the bubble to it, then places
 * it, each stage relying on the one before. While open it holds the step in `_currStep`; closing
 * it completes that step and ends all the remaining hints through `TutorManager`.
 */
#include "game/progression/tutorial/tutor/TutorPopup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectTag.h"
#include "game/progression/tutorial/tutor/TutorManager.h"
#include "game/progression/tutorial/tutor/TutorStep.h"
#include "game/ui/GUIManager.h"
#include "game/ui/building/ConstructionTooltipManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

// Takes either a live step or a bare model. With a bare model `_currStep` is null, so the bubble
// uses the model's position and closing it leaves the tutor running.
bool TutorPopup::ShowWindow(const Value& setup) {
    const std::shared_ptr<TutorStep> step = setup.AsShared<TutorStep>();
    const auto* model = step ? &step->GetModel() : setup.As<const models::TutorialStepModel>();
    if (!model || !WinBase::ShowWindow(setup)) {
        return false;
    }
    _currStep = step;
    SetData(*model);
    SetSize(*model);
    SetPosition(ChoosePosition(*model));

    // An index past the last sibling puts the popup at the end, in front of the others.
    GetNode().SetSiblingIndex(GetNode().GetParent()->GetChildCount());
    if (_constructionTooltipManager) {
        _constructionTooltipManager->HideCurrent();
    }
    _guiManager->HidePopupBg();
    return true;
}

void TutorPopup::Construct(Container& container) {
    _canvas = container.Resolve<Canvas>(InjectTag::Canvas_Popup);
    _guiManager = container.Resolve<GUIManager>();
}

void TutorPopup::OnCreate() {
    _baseItem = GetComponentInChildren<BaseItem>();
    _constructionTooltipManager = Scenes::FindComponent<ConstructionTooltipManager>(Search::IncludeInactive);
}

void TutorPopup::OnDisable() {
    // Quitting disables it too, but only closing means that the player has read it.
    if (const std::shared_ptr<TutorStep> step = std::exchange(_currStep, nullptr); step && IsClosed()) {
        step->SetAsCompleted();
        if (TutorManager* tutor = TutorManager::GetInstance()) {
            tutor->RemoveTutorial();
        }
    }
    if (_constructionTooltipManager) {
        _constructionTooltipManager->ShowCurrent();
    }
}

void TutorPopup::SetData(const models::TutorialStepModel& model) {
    // Also the callback for the loaded icon: the image stays off when no sprite arrives.
    const auto showIcon = [this](Sprite* sprite) { _baseItem->image->SetEnabled(sprite != nullptr); };
    if (model.icon.empty()) {
        _baseItem->SetImage(nullptr, true);
        showIcon(nullptr);
    } else {
        _baseItem->SetImage(model.icon, {this, showIcon});
    }
    _baseItem->SetText(model.text.GetValue() + "\n ");
}

void TutorPopup::SetSize(const models::TutorialStepModel& model) {
    // The width first: the text wraps to it.
    bgTransform->SetSize(HORIZONTAL, static_cast<float>(model.width));
    const Text& text = *_baseItem->text;
    // A text 100 high with a border of 20 gives 140; a `minHeight` of 160 would win over that.
    bgTransform->SetSize(VERTICAL, std::max(text.GetPreferredHeight() + 2 * textVerticalBorder, minHeight));
    RectTransform::Of(text.GetNode()).SetAnchoredPosition(textPos);
}

Vec2 TutorPopup::ChoosePosition(const models::TutorialStepModel& model) const {
    SceneNode* target = _currStep ? _currStep->GetTarget() : nullptr;
    if (!target || model.direction == PopupDirection::Global) {
        return model.position;
    }
    return GetPositionByDirection(RectTransform::Of(*target), model.direction);
}

Vec2 TutorPopup::GetPositionByDirection(const RectTransform& target, PopupDirection direction) const {
    const Vec2 middle(_canvas->GetNode().InverseTransformPoint(target.GetNode().GetPosition()));
    // Half of both sizes plus the padding leaves exactly the padding between the edges. A target
    // 100 wide, a bubble 300 wide and a padding of 10 put the centres 210 apart.
    const Vec2 reach = (target.GetSize() + bgTransform->GetSize()) / 2.0f + padding;
    switch (direction) {
    case PopupDirection::Left:
        return {middle.x - reach.x, middle.y};
    case PopupDirection::Top:
        return {middle.x, middle.y + reach.y};
    case PopupDirection::Right:
        return {middle.x + reach.x, middle.y};
    case PopupDirection::Bottom:
        return {middle.x, middle.y - reach.y};
    default:
        return {};
    }
}

void TutorPopup::SetPosition(Vec2 position) {
    // How far the bubble may move from the centre: a canvas 1000 wide, a bubble of 300 and a
    // padding of 10 give 340, so an x of 500 becomes 340. A bubble of 1100 gives -60, and x is
    // then always 60.
    const Vec2 room =
        (RectTransform::Of(_canvas->GetNode()).GetSize() - bgTransform->GetSize()) / 2.0f - padding;
    bgTransform->GetNode().SetLocalPosition(Vec3(position, 0));
    // In this order, so that a bubble too large for the canvas keeps its left and bottom edges in view.
    bgTransform->SetAnchoredPosition(glm::max(-room, glm::min(room, bgTransform->GetAnchoredPosition())));
}

} // namespace tide
