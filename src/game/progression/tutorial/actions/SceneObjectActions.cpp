#include "game/progression/tutorial/actions/TutorialStepActionsUtils.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/render/Camera.h"
#include "game/core/InjectHelper.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/scene/ObjectId.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/attacks/AttackRaftCondition.h"
#include "game/sea/enemies/attacks/LookingForRaftCondition.h"
#include "game/sea/enemies/attacks/RaftAttackConditions.h"

#include <algorithm>

namespace tide {

namespace {

using namespace models;

constexpr const char* SHARK_OBJECT_ID = "Shark";

void Place(SceneNode& node, Vec3 position, int yawDegrees) {
    node.SetPosition(position).SetEuler({0, static_cast<float>(yawDegrees), 0});
}

/// The player may have scrolled away from what he is about to be shown, and cannot scroll back meanwhile.
void ScrollIntoView(const ObjectId& object) {
    auto* list = object.GetComponentInParent<ScrollView>();
    const auto* entry = object.GetComponent<RectTransform>();
    if (list && entry) {
        list->Reveal(*entry);
    }
}

bool IsBareEdge(Board& board, Vector2i position) {
    const BoardCell* own = board.GetBoardCell(position, false);
    const auto isWater = [&](Vector2i step) {
        const BoardCell* neighbour = board.GetBoardCell(position + step, false);
        return neighbour && !neighbour->HasBase();
    };
    const Vector2i steps[] = {Vector2i::Up(), Vector2i::Down(), Vector2i::Left(), Vector2i::Right()};
    return own && !own->HasConstruction() && std::ranges::any_of(steps, isWater);
}

GameRaft::Construction FindBareEdgeNear(Vec3 point) {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    if (!raft) {
        return nullptr;
    }
    const auto edges = raft->GetConstructions([raft](const GameConstruction& construction) {
        return IsBareEdge(raft->GetBoard(), construction.GetPosition());
    });
    const auto distanceSq = [cell = ConstructionModelExtension::WorldToBoard(point)](const auto& edge) {
        return (edge->GetPosition() - cell).GetSqrMagnitude();
    };
    return edges.empty() ? nullptr : std::ranges::min(edges, {}, distanceSq);
}

/// Flies the camera to an object, which it then goes on following.
class ActionMoveCamera final : public TutorialAction<TutActMoveCamera> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override { return {{"TargetId", _model.targetId}, {"Speed", _model.speed}}; }
    void OnStart() override {
        _subscriptions.AwaitObject(_model.targetId, {this, &ActionMoveCamera::OnTarget});
    }
    void OnTarget(ObjectId& target) {
        _target = target.GetNode();
        _subscriptions.AwaitObject(InjectHelper::PlayerObjectId, {this, &ActionMoveCamera::MoveCamera});
    }

    void MoveCamera() {
        const Camera* camera = Camera::GetMain();
        auto* follow =
            camera ? camera->GetComponentInChildren<CameraFollowBeh>(Search::IncludeInactive) : nullptr;
        if (!follow || !_target) {
            Finish();
            return;
        }
        const float distance = Distance(_target->GetPosition(), Flattened(camera->GetNode().GetPosition()));
        const float seconds = _model.speed > 0 ? distance / _model.speed : 0;
        const Callback<> restore{
            follow, [follow, wasEnabled = follow->IsEnabled()] { follow->SetEnabled(wasEnabled); }};
        follow->SetEnabled(true);
        follow->SetTarget(_target.Get(), seconds);
        // The camera is put right even if the action has been cut short, and the action ends even without a
        // camera.
        TimedRoutines::Wait(seconds, Callback<>::ForRun([restore, finish = Finisher()] {
                                restore();
                                finish();
                            }));
    }

    Ref<SceneNode> _target;
};

/// Puts the spotlight on an object or a point of the screen, or takes it away.
class ActionSetObjectHighlight final : public TutorialAction<TutActSetObjectHighlight> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"Visible", _model.visible},
                {"ObjectId", _model.objectId},
                {"ScreenPoint", _model.screenPoint},
                {"Offset", _model.offset}};
    }
    void OnStart() override {
        if (!_model.visible) {
            GlobalEvents::Tutorial().HideFader.Invoke();
            Finish();
        } else if (_model.objectId.empty()) {
            GlobalEvents::Tutorial().ShowFaderForPoint.Invoke(_model.screenPoint);
            Finish();
        } else {
            _subscriptions.AwaitObject(_model.objectId, {this, &ActionSetObjectHighlight::OnObject});
        }
    }
    void OnObject(ObjectId& object) {
        ScrollIntoView(object);
        GlobalEvents::Tutorial().ShowFaderForObject.Invoke(object, _model.offset);
        Finish();
    }
};

/// Points at an object or a point of the screen, and may wait for the tap; or takes the pointer away.
class ActionSetObjectPointer final : public TutorialAction<TutActSetObjectPointer> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"Visible", _model.visible},           {"ObjectId", _model.objectId},
                {"ScreenPoint", _model.screenPoint},   {"Offset", _model.offset},
                {"RotationType", _model.rotationType}, {"WaitClick", _model.waitClick}};
    }
    void OnStart() override {
        if (!_model.visible) {
            GlobalEvents::Tutorial().HideObjectPointer.Invoke();
            Finish();
        } else if (_model.objectId.empty()) {
            GlobalEvents::Tutorial().ShowPointPointer.Invoke(_model.screenPoint, _model.rotationType);
            CheckClick();
        } else {
            _subscriptions.AwaitObject(_model.objectId, {this, &ActionSetObjectPointer::OnObject});
            // Loot that it waits to show may come aboard unseen, on the throw that brought the loot before
            // it: once what that loot was for is carried, there is nothing left to show.
            _subscriptions.Add(GlobalEvents::Inventory().ItemInSlotUpdated,
                               {this, [this](const std::shared_ptr<records::ItemInSlot>&) {
                                    if (IsPassed()) {
                                        Finish();
                                    }
                                }});
        }
    }
    void OnObject(ObjectId& object) {
        ScrollIntoView(object);
        GlobalEvents::Tutorial().ShowObjectPointer.Invoke(object, _model.offset, _model.rotationType);
        CheckClick();
    }
    void CheckClick() {
        if (_model.waitClick) {
            _subscriptions.Add(GlobalEvents::Tutorial().HideObjectPointer, Finisher());
        } else {
            Finish();
        }
    }
};

/// Places the hero.
class ActionSetPlayerPosition final : public TutorialAction<TutActSetPlayerPosition> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"Position", _model.position}, {"Rotation", _model.rotation}};
    }
    void OnStart() override {
        _subscriptions.AwaitObject(InjectHelper::PlayerObjectId, {this, &ActionSetPlayerPosition::OnHero});
    }
    void OnHero(ObjectId& hero) {
        Place(hero.GetNode(), _model.position, _model.rotation);
        Finish();
    }
};

/// Whether the shark bites the raft or hunts the hero now: the blows the player has struck at it count.
bool IsFighting(const ObjectId& shark, const EnemyLogic& logic) {
    const auto* biting = shark.GetComponentInChildren<AttackRaftCondition>();
    const auto isIt = [&logic](const Ref<EnemyLogic>& attacker) { return attacker == &logic; };
    return (biting && biting->IsActiveAndEnabled()) ||
           std::ranges::any_of(FocusTargetManager::ListAttackers(), isIt);
}

/// Heals the shark, unless it is in the middle of a fight, and brings it back if it has strayed. The lesson
/// that strikes at it may begin while the shark of the one before still bites, and struck at.
class ActionSetSharkPosition final : public TutorialAction<TutActSetSharkPosition> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"Position", _model.position},
                {"Rotation", _model.rotation},
                {"ApplyThreshold", _model.applyThreshold}};
    }
    void OnStart() override {
        _subscriptions.AwaitObject(SHARK_OBJECT_ID, {this, &ActionSetSharkPosition::OnShark});
    }
    void OnShark(ObjectId& shark) {
        if (auto* logic = shark.GetComponentInChildren<EnemyLogic>(); logic && !IsFighting(shark, *logic)) {
            logic->Resurrect();
        }
        if (glm::length(shark.GetNode().GetPosition()) > _model.applyThreshold) {
            Place(shark.GetNode(), _model.position, _model.rotation);
        }
        Finish();
    }
};

/// Sets the shark on a bare floor at the edge of the raft, near the hero.
class ActionSharkAttackRaft final : public TutorialAction<TutActSharkAttackRaft> {
    using TutorialAction::TutorialAction;
    void OnStart() override {
        _subscriptions.AwaitObject(InjectHelper::PlayerObjectId, {this, &ActionSharkAttackRaft::OnHero});
    }
    void OnHero(ObjectId& hero) {
        _hero = hero.GetNode();
        _subscriptions.AwaitObject(SHARK_OBJECT_ID, {this, &ActionSharkAttackRaft::OnShark});
    }

    void OnShark(ObjectId& shark) {
        if (auto* gate = shark.GetComponentInChildren<WaitForTimeCondition>()) {
            gate->Enable(true);
            gate->Activate();
            auto* looking = shark.GetComponentInChildren<LookingForRaftCondition>(Search::IncludeInactive);
            if (looking && _hero) {
                looking->SetTarget(FindBareEdgeNear(_hero->GetPosition()));
            }
        }
        Finish();
    }

    Ref<SceneNode> _hero;
};

} // namespace

TutorialStepActionsUtils::Action TutorialStepActionsUtils::CreateSceneObjectAction(const TutActBase& model) {
    return CreateMatchingAction<ActionMoveCamera, ActionSetObjectHighlight, ActionSetObjectPointer,
                                ActionSetPlayerPosition, ActionSetSharkPosition, ActionSharkAttackRaft>(
        model);
}

} // namespace tide
