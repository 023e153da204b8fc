/*
 * Plays the arrival of a construction by sea, from the choice of a dock to its placing on the
 * raft. Run only starts two waits: the hero's activation picks the cells and spawns the object,
 * and the message that it was placed starts a tween sequence, which moves the hero, drifts the
 * object in, docks it and ends in Finish(true). These steps share the fields of the delivery under
 * way, each relying on what the earlier ones have set. Abort can cut in between them, and ends the
 * waits and the tween before Finish(false).
 */
#include "game/progression/cutscenes/FloatingObjectCutscene.h"

#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/core/SceneNames.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsRegisterer.h"
#include "game/data/models/DataEditor.h"
#include "game/player/camera/CameraFollow.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/building/ConstructionHelper.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/rendering/ConstructionRenderer.h"
#include "game/raft/rendering/ConstructionRendererHelper.h"
#include "game/sea/BobbingOnWavesBeh.h"

#include <algorithm>

namespace tide {

namespace {

using Self = FloatingObjectCutscene;

constexpr float LOWEST_BOB = -0.7f;
constexpr float HIGHEST_BOB = 0.1f;

bool IsRaftScene() {
    return Scenes::GetCurrent().GetName() == scene_name::RAFT;
}

/// Each column's cell of the greatest y, in the order in which the columns were first built on.
std::vector<Vector2i> ListFarEdge(const GameRaft& raft) {
    // Cells (0, 0), (1, 0), (0, 2), (1, 1) in this order give (0, 2), (1, 1): a column keeps its
    // place in the list while its y grows.
    std::vector<Vector2i> edge;
    for (const GameRaft::Construction& construction : raft.GetConstructions()) {
        const Vector2i cell = construction->GetPosition();
        if (const auto column = std::ranges::find(edge, cell.x, &Vector2i::x); column != edge.end()) {
            column->y = std::max(column->y, cell.y);
        } else {
            edge.push_back(cell);
        }
    }
    return edge;
}

} // namespace

bool FloatingObjectCutscene::CanRun() {
    // The order matters: IsDue may record a milestone, so it is asked only on the raft and only
    // before completion.
    return IsRaftScene() && !IsCompleted() && IsDue() && FindRightmostEmptyRaftBase();
}

bool FloatingObjectCutscene::IsCompleted() const {
    return _playerStatisticManager->HasMilestone(_modelId);
}

void FloatingObjectCutscene::Run() {
    // The player may have sailed off while the curtains closed.
    if (!IsRaftScene()) {
        Finish(false);
        return;
    }
    _isRunning = true;
    // Listening for the placed object starts before the wait for the hero, since his callback is
    // what spawns it.
    _token = MessageHub::Subscribe<ConstructionObjectPlaced>({this, &Self::OnObjectPlaced});
    ObjectsRegisterer::SubscribeForActivateObject(InjectHelper::PlayerObjectId, {this, &Self::OnHeroActive});
}

bool FloatingObjectCutscene::CanPlaceConstruction(const GameConstruction& construction) const {
    return _gameRaft->CanPlaceConstruction(construction);
}

void FloatingObjectCutscene::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
    _rendererHelper = container.Resolve<ConstructionRendererHelper>();
    _playerStatisticManager = container.Resolve<PlayerStatisticManager>();
}

void FloatingObjectCutscene::OnCreate() {
    Scenes::OnUnloaded().Add({this, [this](Scene& scene) {
                                  // A delivery cannot go on without the raft, so one that is under
                                  // way is given up.
                                  if (_isRunning && scene.GetName() == scene_name::RAFT) {
                                      Abort();
                                  }
                              }});
}

void FloatingObjectCutscene::OnStart() {
    if (IsCompleted()) {
        GetNode().SetActive(false);
    }
}

void FloatingObjectCutscene::OnFinish() {
    _playerStatisticManager->AddMilestone(_modelId);
    GlobalEvents::General().CharacterSaid.Invoke(_hero, _arrivalText);
}

// Finding the dock

const models::ConstructionModel* FloatingObjectCutscene::GetConstructionModel() const {
    return DataEditor::GetModelByBexelId<models::ConstructionModel>(_modelId);
}

std::optional<Vector2i> FloatingObjectCutscene::FindRightmostEmptyRaftBase() const {
    const models::ConstructionModel* model = GetConstructionModel();
    std::vector<Vector2i> docks = ListFarEdge(*_gameRaft);
    // The target cell is tested, not the edge cell itself. Without a model every dock is dropped,
    // so whoever gets a cell back may rely on the model being there.
    std::erase_if(docks, [&](Vector2i cell) {
        return !model ||
               !CanPlaceConstruction(*GameConstruction::Instantiate(*model, GetTargetCellPosition(cell)));
    });
    if (docks.empty()) {
        return std::nullopt;
    }
    // Greatest y first, with equal ones in their former order. Docks (2, 3), (0, 5), (1, 5) become
    // (0, 5), (1, 5), (2, 3); if (0, 5) carries something and (1, 5) is bare floor, (1, 5) is
    // chosen. When no dock is bare, or the first bare one is (0, 0), the front of the list is
    // taken.
    std::ranges::stable_sort(docks, std::greater(), &Vector2i::y);
    const auto empty = std::ranges::find_if(docks, [this](Vector2i cell) { return IsEmptyFloor(cell); });
    return empty == docks.end() || *empty == Vector2i::Zero() ? docks.front() : *empty;
}

Vector2i FloatingObjectCutscene::FindEmptyFloorNear(Vector2i dock) const {
    const auto floors = _gameRaft->GetConstructions(
        [this](const GameConstruction& construction) { return IsEmptyFloor(construction.GetPosition()); });
    const auto distanceSq = [dock](const auto& floor) {
        return (floor->GetPosition() - dock).GetSqrMagnitude();
    };
    // Squared distances sort just as the distances do, without a root. The dock itself serves when
    // no floor is empty.
    return floors.empty() ? dock : std::ranges::min(floors, {}, distanceSq)->GetPosition();
}

bool FloatingObjectCutscene::IsEmptyFloor(Vector2i cell) const {
    const BoardCell* boardCell = _gameRaft->GetBoard().GetBoardCell(cell, false);
    // An equality, not a bit test: a cell with any flag beside FLAG_BASE is not empty.
    return boardCell && boardCell->GetFlags() == BoardCell::FLAG_BASE;
}

// The delivery

void FloatingObjectCutscene::OnHeroActive(ObjectId& hero) {
    ObjectsRegisterer::UnSubscribeForActivateObject(InjectHelper::PlayerObjectId,
                                                    {this, &Self::OnHeroActive});
    _hero = hero.GetNode();
    // Searched anew, as the raft may have changed since CanRun.
    const std::optional<Vector2i> dock = FindRightmostEmptyRaftBase();
    if (!dock) {
        Abort();
        return;
    }
    // The camera and both cells must be set before the spawn, since the message of the placing
    // leads straight to PlayDelivery, which uses them.
    _cameraFollow = Ref(Camera::GetMain())->GetComponentInChildren<CameraFollowBeh>();
    _heroCell = FindEmptyFloorNear(*dock);
    _targetCell = GetTargetCellPosition(*dock);
    // With the target at (1, 4) and a spawnDistance of 10 the object starts at (1, 14), in the
    // same column as its dock.
    const Vector2i spawnCell{_targetCell.x, _targetCell.y + cutSceneConfig->spawnDistance};
    ConstructionHelper::Instantiate(GetConstructionModel(), nullptr, spawnCell, *_rendererHelper);
}

void FloatingObjectCutscene::OnObjectPlaced(const ConstructionObjectPlaced& message) {
    const GameConstructionBeh* placed = GameConstructionBeh::Of(message.content.Get());
    if (!placed || placed->GetGameConstruction()->GetModel() != GetConstructionModel()) {
        return;
    }
    EndWaits();
    _floating = message.content;
    _construction = placed->GetGameConstruction();
    SetAfloat(*_floating);
    PlayDelivery(*_floating);
}

void FloatingObjectCutscene::SetAfloat(SceneNode& floating) {
    OnConstructionPlaced(floating);
    floating.GetComponent<ConstructionRenderer>()->ResetRenderer();
    auto& bobbing = floating.GetOrAddComponent<BobbingOnWavesBeh>();
    bobbing.minY = LOWEST_BOB;
    bobbing.maxY = HIGHEST_BOB;
}

void FloatingObjectCutscene::PlayDelivery(SceneNode& floating) {
    const auto finish = [this] {
        _isRunning = false;
        Finish(true);
    };
    _cameraFollow->SetTarget(&floating, cutSceneConfig->playerToObjectCameraMoveTime);
    // The first interval lasts as long as the camera's way to the object, so the hero is moved
    // only after it. The sequence is kept in _delivery for Abort to kill.
    _delivery = Tweens::MakeSequence(*this)
                    .AppendInterval(cutSceneConfig->playerToObjectCameraMoveTime)
                    .AppendCallback({this, &Self::PlaceHero})
                    .Append(Drift(floating))
                    .AppendCallback({this, &Self::Dock})
                    .AppendInterval(cutSceneConfig->delayBeforeFinish)
                    .OnComplete({this, finish});
}

Tween FloatingObjectCutscene::Drift(const SceneNode& floating) {
    const Vec3 from = floating.GetPosition();
    const Vec3 to =
        ConstructionModelExtension::GetWorldPosition(*GetConstructionModel(), _targetCell, RotationType::Top);
    // The height is the waves', until they give way to that of the deck.
    const auto move = [this, from, to](float share) {
        // If the node is gone the drift moves nothing, but the sequence still runs on to Dock,
        // which places the construction all the same.
        if (_floating) {
            const Vec3 place = glm::mix(from, to, share);
            _floating->SetPosition({place.x, share < 1 ? _floating->GetPosition().y : to.y, place.z});
        }
    };
    // The time follows from the distance: at 0.7 units a second, 7 units take 10 seconds. OutSine
    // slows the end of the way without changing that total.
    return Tweens::Run(*this, Distance(from, to) / cutSceneConfig->moveSpeed, move).SetEase(Ease::OutSine);
}

void FloatingObjectCutscene::PlaceHero() {
    if (_hero && _floating) {
        const Vec3 place = ConstructionModelExtension::BoardToWorld(_heroCell);
        // A swimmer is lifted onto the deck, where his own height would leave him inside the floor.
        _hero->SetPosition({place.x, std::max(place.y, _hero->GetPosition().y), place.z});
        _hero->LookAlong(Flattened(_floating->GetPosition() - place));
    }
}

void FloatingObjectCutscene::Dock() {
    _cameraFollow->SetTarget(_hero.Get(), cutSceneConfig->objectToPlayerCameraMoveTime);
    // The construction gets its final cell before it is placed, and OnDestination comes before the
    // placing too, so that HarpoonCutscene can lay the floor underneath.
    _construction->SetPosition(_targetCell);
    OnDestination(_floating.Get(), _targetCell);
    if (auto* bobbing = _floating ? _floating->GetComponent<BobbingOnWavesBeh>() : nullptr) {
        bobbing->Destroy();
    }
    ConstructionHelper::CancelConstruction();
    _gameRaft->TryToPlaceConstruction(std::exchange(_construction, nullptr), true);
    // Saved with the construction, so that quitting before the curtains open cannot bring a second one.
    _playerStatisticManager->AddMilestone(_modelId);
}

void FloatingObjectCutscene::EndWaits() {
    // Both waits are ended together, whichever has fired. The hero's is over by the time the
    // object is placed, so unsubscribing a second time must stay harmless.
    MessageHub::Unsubscribe(_token);
    ObjectsRegisterer::UnSubscribeForActivateObject(InjectHelper::PlayerObjectId,
                                                    {this, &Self::OnHeroActive});
}

void FloatingObjectCutscene::Abort() {
    EndWaits();
    _delivery.Kill();
    _isRunning = false;
    // Held only from OnObjectPlaced until Dock hands it over, so an Abort during the closing delay
    // cancels nothing that is already placed.
    if (std::exchange(_construction, nullptr)) {
        ConstructionHelper::CancelConstruction();
    }
    Finish(false);
}

} // namespace tide
