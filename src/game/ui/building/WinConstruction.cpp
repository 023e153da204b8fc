/*
 * Runs the widget of buttons beside the construction being placed, moved or repaired. Showing the
 * window sets the target, which decides what buttons are up and records the pose it starts from;
 * after that, clicks publish messages that carry the target's node, and judgements of its position
 * come back to enable accepting and to tell whether there is a change to undo. Repair alone goes
 * straight to the production controller. Closing announces the end while the target is still
 * known, then lets go of it and brings the HUD back.
 */
#include "game/ui/building/WinConstruction.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/InjectTag.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/raft/building/ConstructionModeController.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/rendering/ConstructionRenderer.h"
#include "game/raft/rendering/RaftRenderer.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

namespace tide {

namespace {

bool CanRemoveConstruction(const GameConstruction& construction) {
    const ConstructionModeController* controller = ConstructionModeController::GetInstance();
    return controller && controller->CanRemoveConstruction(construction);
}

} // namespace

bool WinConstruction::IsPlacingNew() const {
    return _targetBeh && _targetBeh->IsNewConstruction();
}

bool WinConstruction::ShowWindow(const Value& setup) {
    WinBase::ShowWindow(setup);
    SetTarget(setup.As<SceneNode>());
    _guiManager->HideHud(true);
    return true;
}

void WinConstruction::HideWindow() {
    if (IsClosed()) {
        return;
    }
    // Published before `_targetBeh` is cleared, as the message takes its node from there and would
    // otherwise carry null.
    PublishForTarget<ConstructionFinished>();
    _positionSetter->SetTarget(nullptr, ProcessFlag::Independent);
    _targetBeh = nullptr;
    _guiManager->ShowHud();
    WinBase::HideWindow();
}

// Works through the group and leaves the node active, so `OnDisable` does not run and empty the
// repair price.
void WinConstruction::SetCoveredByPopup(bool isCovered) {
    auto& group = GetNode().GetOrAddComponent<CanvasGroup>();
    group.alpha = isCovered ? 0 : 1;
    group.interactable = !isCovered;
    group.blocksRaycasts = !isCovered;
}

void WinConstruction::Construct(Container& container) {
    _productionController = container.Resolve<ProductionController>();
    _repairPriceIconFactory = container.Resolve<DesignModelFactory1::Factory>(InjectTag::ItemPriceIcon);
    _guiManager = container.Resolve<GUIManager>();
}

void WinConstruction::OnCreate() {
    _positionSetter = GetComponent<WorldObjectToCanvasPositionSetter>();
    // Asked for through a callback, so the setter gets the bounds of whichever piece is the target
    // at that moment.
    _positionSetter->targetBounds = [this] { return FindTargetBounds(); };
    buttonConstruct->onClick.Add({this, &WinConstruction::OnButtonConstructClicked});
    buttonCancel->onClick.Add({this, &WinConstruction::OnButtonCancelClicked});
    buttonRotate->onClick.Add({this, &WinConstruction::OnRotateClicked});
    buttonStash->onClick.Add({this, &WinConstruction::OnStashClicked});
    buttonDiscard->onClick.Add({this, &WinConstruction::OnDiscardClicked});
    buttonRepair->onClick.Add({this, &WinConstruction::OnRepairClicked});

    MessageHub::Subscribe<NewConstructionPosition>({this, &WinConstruction::OnPositionJudged});
    MessageHub::Subscribe<ConstructionPushedTheView>({this, &WinConstruction::OnViewPushed});
    // Only the start of a battle cancels, and only while the window is open; its end passes the
    // filter by.
    MessageHub::Subscribe<BattleModeChanged>(
        {this, &WinConstruction::OnButtonCancelClicked},
        {this, [this](const BattleModeChanged& battle) { return battle.content && !IsClosed(); }});
    Close();
}

void WinConstruction::OnDisable() {
    if (repairCostContainer) {
        TransformExtensions::RemoveChildren(*repairCostContainer);
    }
}

void WinConstruction::OnViewPushed(const ConstructionPushedTheView& message) {
    if (_targetBeh && message.content.Get() == _targetBeh.Get() && _positionSetter) {
        _positionSetter->Refresh();
    }
}

void WinConstruction::SetTarget(SceneNode* node) {
    GameConstructionBeh* beh = GameConstructionBeh::Of(node);
    // Picking the same piece again must not record its pose anew: a piece already moved would then
    // count as unchanged.
    if ((beh && _targetBeh == beh) || !ConstructionModeController::GetInstance()) {
        return;
    }
    if (_targetBeh) {
        _targetBeh->EnableOutline(false);
    }
    ShowButtons(beh);
    if (beh) {
        _targetBeh = beh;
        // `ShowButtons` has just switched buttons on and off, so the row is laid out before it is
        // positioned by the target.
        Layout::Flush();
        _positionSetter->SetTarget(node, ProcessFlag::Construction);
        // What `OnPositionJudged` compares with to tell whether a piece aboard has been moved or
        // turned.
        _startPosition = beh->GetGameConstruction()->GetPosition();
        _startRotation = beh->GetGameConstruction()->GetRotation();
    }
}

std::optional<Bounds> WinConstruction::FindTargetBounds() const {
    return _targetBeh ? _targetBeh->FindDrawnBounds() : std::nullopt;
}

std::optional<Rect> WinConstruction::FindTargetOnScreen(const Camera& camera) const {
    const std::optional<Bounds> bounds = FindTargetBounds();
    if (!bounds) {
        return std::nullopt;
    }
    std::optional<Rect> drawn;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose min or max on each axis: corner 5 is 101 in binary,
        // so x and z are at their max and y at its min.
        const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec2 at(camera.WorldToScreenPoint(bounds->GetMin() + bounds->size * share));
        // The first corner starts the box as a point; starting from an empty box at zero would
        // stretch it to the screen's origin.
        drawn = drawn ? Rect::FromCorners(glm::min(drawn->GetMin(), at), glm::max(drawn->GetMax(), at))
                      : Rect{at, {}};
    }
    return drawn;
}

void WinConstruction::ShowButtons(GameConstructionBeh* beh) {
    const GameConstruction* construction = beh ? beh->GetGameConstruction().get() : nullptr;
    // Set before the calls below, since `NameAccept` reads it. It also implies that `beh` and
    // `construction` are not null, which the conditions on stashing and discarding rely on.
    _isOnRaft = beh && !beh->IsNewConstruction();
    const bool canMove = beh && beh->CanBeMoved();
    const bool canStash = _isOnRaft && canMove && construction->GetModel()->canPlaceInInventory;
    const bool isFixed = _isOnRaft && !canMove;

    buttonConstruct->SetInteractable(true);
    NameAccept(construction);
    // A new piece counts as a change from the start, so it can be cancelled at once; one aboard
    // gets the cross after it leaves its starting pose.
    SetHasChange(beh && !_isOnRaft);
    buttonRotate->GetNode().SetActive(canMove && construction->CanRotate());
    buttonStash->GetNode().SetActive(canStash);
    // Discarding is offered only where stashing is not, so the two buttons never show together.
    buttonDiscard->GetNode().SetActive(_isOnRaft && !canStash && CanRemoveConstruction(*construction));
    SetRepair(_isOnRaft ? beh : nullptr);
    touchBlocker->SetActive(isFixed);
    if (isFixed) {
        beh->EnableOutline(true);
    }
}

void WinConstruction::NameAccept(const GameConstruction* construction) {
    auto* id = buttonConstruct->GetNode().GetComponent<ObjectId>();
    if (!id) {
        return;
    }
    const bool isNew = construction && !_isOnRaft;
    std::string name =
        isNew ? std::string(ACCEPT_NEW_PREFIX) + construction->GetModel()->assetName : ACCEPT_ABOARD_ID;
    if (id->GetId() != name) {
        id->SetId(std::move(name));
    }
}

void WinConstruction::SetRepair(const GameConstructionBeh* beh) {
    const bool isDamaged = beh && beh->GetCurrentHP() < beh->GetMaxHP();
    repair->SetActive(isDamaged);
    if (!isDamaged) {
        return;
    }
    const GameConstruction& construction = *beh->GetGameConstruction();
    _repairPrice = construction.GetRepairPrice().value_or(std::vector<models::Ingredient>());
    // Lines that cost nothing get no icon: counts of 3, 0 and 2 leave two. This comes before
    // `Fill`, which hands out pointers into the list.
    std::erase_if(_repairPrice, [](const models::Ingredient& line) { return line.count <= 0; });
    TransformExtensions::Fill(
        *repairCostContainer, _repairPrice, [this](const models::Ingredient& line) -> auto& {
            return _repairPriceIconFactory->Create(&line);
        });
    buttonRepair->SetInteractable(_productionController->CanRepair(construction));
}

void WinConstruction::SetHasChange(bool hasChange) {
    _hasChange = hasChange;
    buttonCancel->GetNode().SetActive(hasChange);
}

void WinConstruction::OnPositionJudged(const NewConstructionPosition& message) {
    const auto& construction = message.content.construction;
    // A new piece keeps the change it was given in `ShowButtons`. For one aboard the cross follows
    // the pose: moved away it appears, and put back with the same rotation it goes again.
    if (_isOnRaft && construction) {
        SetHasChange(construction->GetPosition() != _startPosition ||
                     construction->GetRotation() != _startRotation);
    }
    buttonConstruct->SetInteractable(message.content.canPlace);
}

template <class Message> void WinConstruction::PublishForTarget() {
    MessageHub::Publish<Message>(this, _targetBeh ? &_targetBeh->GetNode() : nullptr);
}

void WinConstruction::OnButtonConstructClicked() {
    // Accepting a piece that was not changed has nothing to commit, so it ends the same way as a
    // cancel.
    if (!_hasChange || !_targetBeh) {
        OnButtonCancelClicked();
        return;
    }
    SceneNode& target = _targetBeh->GetNode();
    MessageHub::Publish<ConstructionWasAccepted>(
        this, {target, target.GetPosition(), _targetBeh->IsNewConstruction()});
}

void WinConstruction::OnButtonCancelClicked() {
    PublishForTarget<ConstructionWasCancelled>();
}

void WinConstruction::OnRotateClicked() {
    // A second tap where this one landed turns the piece again, though it turns about another middle and a
    // cross comes up beside the row.
    _positionSetter->HoldStill(RectTransform::Of(buttonRotate->GetNode()));
    PublishForTarget<ConstructionWasRotated>();
}

void WinConstruction::OnStashClicked() {
    // Goes first, while the target is set: if the cancel closes the window, `_targetBeh` is null
    // afterwards.
    PublishForTarget<ConstructionWasStashed>();
    OnButtonCancelClicked();
}

void WinConstruction::OnDiscardClicked() {
    PublishForTarget<ConstructionWasDiscarded>();
    OnButtonCancelClicked();
}

void WinConstruction::OnRepairClicked() {
    // A shared pointer of its own keeps the construction alive through the repair, which may put
    // another node in the place of the target's.
    const std::shared_ptr<GameConstruction> construction = _targetBeh->GetGameConstruction();
    if (_productionController->RepairConstruction(*construction) != ProductionStatus::Completed) {
        return;
    }
    GameConstructionBeh* shown = RaftRenderer::GetConstructionBeh(construction.get());
    if (shown && _targetBeh != shown) {
        // The whole model is another node. Picking it makes it the target of both the drag and the widget.
        GlobalEvents::General().SceneNodeWasPicked.Invoke(&shown->GetNode());
    } else {
        // Without a new pick nothing else refreshes the repair part: it hides at full health or
        // when no node is found, and otherwise shows the new price.
        SetRepair(shown);
    }
}

} // namespace tide
