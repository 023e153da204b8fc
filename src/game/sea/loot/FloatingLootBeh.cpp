#include "game/sea/loot/FloatingLootBeh.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/core/InventoryError.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/models/world/WorldEnums.h"
#include "game/data/records/Inventory.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/interaction/InteractionListeners.h"
#include "game/player/navigation/PlayerNavigateToHookPosition.h"
#include "game/raft/GameRaft.h"
#include "game/sea/hook/HookManager.h"
#include "game/sea/loot/LessonLane.h"
#include "game/sea/loot/LocationLootSelector.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tide {

namespace {

/// A lesson's loot out of the view so long has drifted out of it, and comes round.
constexpr float LONGEST_UNSEEN_SECONDS = 0.5f;
/// Metres a second across the sea, at which a lesson's loot glides into the lane of where the hero stands.
constexpr float LANE_GLIDE_SPEED = 2;
/// Metres across the sea from where the hero stood as a lesson's loot took its lane, that he may stand before
/// it takes the lane of where he stands: his sway on the deck is less.
constexpr float LANE_SLACK = 0.5f;
/// A hero who has stood still so long has walked to where he stands, not on his way to throw at the loot.
constexpr float STANDING_SECONDS = 0.5f;

} // namespace

void FloatingLootBeh::OnSpawned(Stack item, Vec3 position, const std::string& objectId) {
    _itemData = std::move(item);
    _isLessonLoot = !objectId.empty();
    _setAfloatAt = position;
    GetNode().SetPosition(_isLessonLoot ? TakeLane(position) : position);
    OnStartFloating();
    _setAfloatTime = Time::GetGameTime();
    _isDriftOver = false;
    _firstSeen.reset();
    _wasInView = false;
    _outOfViewSeconds = 0;
    _unshownSeconds = 0;
    if (!objectId.empty()) {
        _objectId = GetNode().GetOrAddComponent<ObjectId>();
        _objectId->SetId(objectId);
    }
    // Last, because a model that cannot be had sends the loot back to its pool.
    SetView();
}

void FloatingLootBeh::OnStartFloating() {
    if (const models::LocationLoot* loot = _locationLootSelector->GetActiveLoot()) {
        MakeItFloat(loot->lootSpeed);
    }
}

void FloatingLootBeh::SetInteractable(bool isInteractable) {
    _isActive = isInteractable;
    onStateChanged.Invoke(*this, isInteractable);
}

void FloatingLootBeh::SetAsHooked(bool isOnHook) {
    GetNode().SetTag(isOnHook ? "Hooked" : "Untagged");
    _isOnHook = isOnHook;
}

void FloatingLootBeh::LetGoOfHook() {
    SetAsHooked(false);
    GetNode().SetParent(nullptr);
    // The hook may have turned it, and its drift must run true.
    GetNode().SetLocalRotation({});
    SetAfloatAgain();
}

ItemType FloatingLootBeh::GetInteractionItemType() const {
    return ItemType::Hook;
}

InventoryError FloatingLootBeh::Interact() {
    MessageHub::Publish<TakeLootRequested>(this);
    return InventoryError::None;
}

InventoryError FloatingLootBeh::CanInteract() const {
    return _isActive ? InventoryError::None : InventoryError::NotAvailable;
}

SceneObjectState FloatingLootBeh::GetState() const {
    return _isActive ? SceneObjectState::Normal : SceneObjectState::None;
}

void FloatingLootBeh::Construct(Container& container) {
    _processManager = container.Resolve<ProcessManager>();
    _moveByProcFactory = container.Resolve<MoveByProcess::Factory>();
    _callbackProcessFactory = container.Resolve<CallbackProcess::Factory>();
    _locationLootSelector = container.Resolve<LocationLootSelector>();
    _interactionListener = GetComponentInChildren<InteractionListener>();
    _monitor = container.TryResolve<PlayerInteractionMonitor>();
}

void FloatingLootBeh::OnDespawned() {
    // The hook may have turned it, and its next drift must run true.
    GetNode().SetLocalRotation({});
    if (_objectId) {
        _objectId->Destroy();
    }
}

void FloatingLootBeh::OnUpdate() {
    const bool isUnshown = std::exchange(_isUnshownByTheLesson, false);
    // A lesson points at its loot until it is hooked: drifted away, it would leave the lesson waiting for a
    // chance catch, with nothing to point at.
    if (std::exchange(_isDriftOver, false) && !_isOnHook) {
        SetAfloatAgain();
        return;
    }
    const Camera* camera = Camera::GetMain();
    if (!_isLessonLoot || _isOnHook || !_process || !camera) {
        return;
    }
    const Vec3 seen = camera->WorldToViewportPoint(GetNode().GetPosition());
    const bool isInView = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    // Its lane brings it into the view of a hero aboard beside the raft and clear of the HUD. A swimmer's
    // view, which follows him out, meets it anywhere: under the HUD, or where the deck covers it once he is
    // back aboard.
    const bool isAboard = !_monitor || !_monitor->IsPlayerInWater();
    const bool hasComeIntoView = isInView && !_wasInView;
    _wasInView = isInView;
    if (hasComeIntoView && !_firstSeen && isAboard) {
        _firstSeen = Vec2(seen);
    }
    // Loot not yet in the view is on its way into it. The buttons at the foot hide loot drifting under them
    // as the view's edge does: the gap between them is narrower than some loot.
    const bool isGone =
        seen.z <= 0 || seen.y < 0 || seen.x < 0 || seen.x > 1 || IsUnderTheFootButtons(*camera);
    _outOfViewSeconds = isGone ? _outOfViewSeconds + Time::GetDelta() : 0;
    _unshownSeconds = isUnshown ? _unshownSeconds + Time::GetDelta() : 0;
    // It keeps to its lane once he has walked to where he stands, not on his way to throw.
    const bool isHeroBusy = _monitor && (_monitor->IsPlayerMoving() || _monitor->IsHookingInProgress());
    _standingSeconds = isHeroBusy ? 0 : _standingSeconds + Time::GetDelta();
    if (_standingSeconds >= STANDING_SECONDS && isAboard) {
        KeepToLane(*camera);
    }
    // Left across the raft by a hero who walked to its other half: where its lane no longer brings it. A
    // swimmer's view meets it under the HUD wherever its lane lies.
    const bool isLongUnshown = isAboard && _unshownSeconds > LONGEST_UNSEEN_SECONDS && IsAcrossTheRaft();
    // Not from under a throw at it, nor while the hero goes to the edge to throw at it; but while he hooks
    // or walks after other loot, it comes round, not to lie under the HUD with the lesson's hand on it.
    if ((_outOfViewSeconds <= LONGEST_UNSEEN_SECONDS && !isLongUnshown) || IsHeroAfterIt()) {
        return;
    }
    if (_firstSeen) {
        ComeRoundTogether(*camera, isLongUnshown);
    } else if (isAboard) {
        // Met only by a swimmer: it comes in again as the lesson first brought it.
        SetAfloatAgain();
    }
}

void FloatingLootBeh::ComeRoundTogether(const Camera& camera, bool isUnshown) {
    std::vector<FloatingLootBeh*> together;
    for (FloatingLootBeh* piece : Scenes::FindComponents<FloatingLootBeh>()) {
        if (piece == this || (IsSetAfloatWith(*piece) && piece->_firstSeen)) {
            together.push_back(piece);
        }
    }
    // Each drifts out of the view in its turn; coming round one by one, they would drift in ever farther
    // apart.
    const auto isGone = [](const FloatingLootBeh* piece) {
        return piece->_outOfViewSeconds > LONGEST_UNSEEN_SECONDS;
    };
    if (isUnshown || std::ranges::all_of(together, isGone)) {
        for (FloatingLootBeh* piece : together) {
            piece->ComeRound(camera);
        }
    }
}

void FloatingLootBeh::KeepToLane(const Camera& camera) {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!raft || !hero || !_laneHeroX || std::abs(hero->GetPosition().x - *_laneHeroX) <= LANE_SLACK) {
        return;
    }
    const Vec3 at = GetNode().GetPosition();
    const float lane = InLane(at).x;
    const RaftSpan span = FindRaftSpan(*raft);
    if (std::min(at.x, lane) < span.right && std::max(at.x, lane) > span.left) {
        _firstSeen ? ComeRound(camera) : SetAfloatAgain();
        return;
    }
    const float most = LANE_GLIDE_SPEED * Time::GetDelta();
    const Vec3 glide{std::clamp(lane - at.x, -most, most), 0, 0};
    GetNode().SetPosition(at + glide);
    _process->SetDestination(_process->GetDestination() + glide);
    if (std::abs(lane - at.x) <= most) {
        _laneHeroX = hero->GetPosition().x;
    }
}

bool FloatingLootBeh::IsHeroAfterIt() const {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!_monitor || !hero) {
        return false;
    }
    if (_monitor->IsHookingInProgress()) {
        const auto* hook = hero->GetComponentInChildren<HookManager>(Search::IncludeInactive);
        if (!hook || hook->GetAim() == &GetNode()) {
            return true;
        }
    }
    if (_monitor->IsPlayerMoving()) {
        const auto* walk =
            hero->GetComponentInChildren<PlayerNavigateToHookPosition>(Search::IncludeInactive);
        return !walk || walk->GetQuarry() == &GetNode();
    }
    return false;
}

bool FloatingLootBeh::IsSetAfloatWith(const FloatingLootBeh& other) const {
    // The lesson sets its pieces afloat one action after another, within a frame or two.
    constexpr double SAME_MOMENT_SECONDS = 0.1;
    return other._isLessonLoot && !other._isOnHook && other._process && other.IsActiveAndEnabled() &&
           std::abs(other._setAfloatTime - _setAfloatTime) < SAME_MOMENT_SECONDS;
}

void FloatingLootBeh::ComeRound(const Camera& camera) {
    // As far up the view as it first came into it, clear of the HUD; across the sea, in the lane that suits
    // where the hero stands now.
    const Ray look = camera.ViewportPointToRay(*_firstSeen);
    const float height = GetNode().GetPosition().y;
    if (look.direction.y >= 0) {
        return;
    }
    GetNode().SetPosition(
        TakeLane(look.origin + look.direction * ((height - look.origin.y) / look.direction.y)));
    _outOfViewSeconds = 0;
    _unshownSeconds = 0;
    OnStartFloating();
}

void FloatingLootBeh::OnDriftEnded() {
    // A lesson waits for its loot, and no other brings it.
    if (_isLessonLoot) {
        _isDriftOver = true;
    } else {
        Dispose();
    }
}

Vec3 FloatingLootBeh::InLane(Vec3 place) const {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (raft && hero) {
        place.x = FindLane(FindRaftSpan(*raft), hero->GetPosition().x, place.y);
    }
    return place;
}

bool FloatingLootBeh::IsUnderTheFootButtons(const Camera& camera) const {
    const std::optional<Rect> foot = FindFootButtonsOnScreen();
    const Vec3 seen = camera.WorldToScreenPoint(GetNode().GetPosition());
    return foot && seen.z > 0 && foot->Contains(Vec2(seen));
}

float FloatingLootBeh::FindLane(RaftSpan raft, float heroX, float height) const {
    const Camera* camera = Camera::GetMain();
    // Chosen as if the camera, which follows the hero, had caught up with him.
    const std::optional<float> fromCamera = camera ? FindRightLaneOnScreen(*camera, height) : std::nullopt;
    const std::optional<float> rightLane = fromCamera ? std::optional(heroX + *fromCamera) : std::nullopt;
    return FindLessonLaneX(_setAfloatAt.x, raft, heroX, rightLane);
}

Vec3 FloatingLootBeh::TakeLane(Vec3 place) {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    _laneHeroX = hero ? std::optional<float>(hero->GetPosition().x) : std::nullopt;
    return InLane(place);
}

bool FloatingLootBeh::IsAcrossTheRaft() const {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!raft || !hero) {
        return false;
    }
    const RaftSpan span = FindRaftSpan(*raft);
    const float middle = (span.left + span.right) / 2;
    const float lane = FindLane(span, hero->GetPosition().x, GetNode().GetPosition().y);
    return (GetNode().GetPosition().x < middle) != (lane < middle);
}

void FloatingLootBeh::SetAfloatAgain() {
    GetNode().SetPosition(TakeLane(_setAfloatAt));
    _firstSeen.reset();
    _wasInView = false;
    _outOfViewSeconds = 0;
    _unshownSeconds = 0;
    OnStartFloating();
}

void FloatingLootBeh::SetView() {
    const models::ItemModel* item = _itemData ? _itemData->GetItem() : nullptr;
    if (!item) {
        Dispose();
        return;
    }
    const auto receive = [this, request = ++_modelRequests](SceneNode* model) {
        OnModelArrived(request, model);
    };
    ObjectsPool::GetInstantiatedObject(item->assetName, {this, receive});
}

void FloatingLootBeh::OnModelArrived(int request, SceneNode* model) {
    if (request != _modelRequests || !IsActiveAndEnabled()) {
        ObjectsPool::ReturnObject(model);
    } else if (model) {
        SetModel(*model);
    } else {
        Dispose();
    }
}

void FloatingLootBeh::SetModel(SceneNode& model) {
    RemoveModel();
    model.SetParent(modelHolder.Get());
    model.SetLocalPosition({}).SetLocalEuler({0, Random::Range(0.0f, 360.0f), 0}).SetLocalScale(1);
    SetUpOutline();
}

void FloatingLootBeh::SetUpOutline() {
    const auto* renderer = modelHolder->GetComponentInChildren<MeshRenderer>();
    if (!_interactionListener || !renderer) {
        return;
    }
    auto& outline = renderer->GetNode().GetOrAddComponent<OutlineBeh>();
    _interactionListener->SubscribeOnInteraction({&outline, &OutlineBeh::OnEnter},
                                                 {&outline, &OutlineBeh::OnExit});
    outline.SetEnabled(false);
}

void FloatingLootBeh::RemoveModel() {
    for (SceneNode* model : modelHolder->GetChildren()) {
        // The listener remembers the outline, and the model may next serve another piece.
        if (auto* outline = model->GetComponentInChildren<OutlineBeh>()) {
            outline->Destroy();
        }
        ObjectsPool::ReturnObject(model);
    }
}

void FloatingLootBeh::MakeItFloat(float speed) {
    OnStopFloating();
    _process = _moveByProcFactory->Create(-floatingDistance, speed, GetNode());
    _process->AttachChild(_callbackProcessFactory->Create({this, &FloatingLootBeh::OnDriftEnded}),
                          ProcessFlag::MainGameplay);
    _processManager->AttachProcess(_process, ProcessFlag::MainGameplay);
}

void FloatingLootBeh::Clear() {
    RemoveModel();
    OnStopFloating();
    if (_interactionListener) {
        _interactionListener->UnsubscribeOnInteraction();
    }
    SetAsHooked(false);
}

} // namespace tide
