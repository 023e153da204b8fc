#pragma once

#include "engine/inject/PooledFactory.h"
#include "game/core/processes/CallbackProcess.h"
#include "game/core/processes/MoveProcesses.h"
#include "game/core/toolkit/states/State.h"
#include "game/player/detection/ItemData.h"
#include "game/player/interaction/Interactable.h"
#include "game/sea/loot/LessonLane.h"

#include <memory>
#include <optional>
#include <string>

namespace tide {

class Camera;
class InteractionListener;
class LocationLootSelector;
class PlayerInteractionMonitor;
class ObjectId;
class ProcessManager;

/// One stack of items adrift. It floats against its own forward axis, and then goes back to its pool. A
/// lesson's loot, named by an id, floats in the lane across the sea that suits where the hero stands on the
/// raft (see `FindLessonLaneX`), and comes round again instead: once it has drifted out of the view, it
/// floats in once more from as far up the view as it first came into the view of a hero aboard, in the lane
/// that suits where he stands now, or from where the lesson set it afloat if only a swimmer has met it, until
/// it is hooked; should it drift all the way while it could not come round, as while the hero swims far off,
/// it is set afloat again as the lesson first set it. Loot that a hero aboard has left on the raft's other
/// side, by walking to its other half, comes round as if it had drifted out of the view once the lesson's
/// hand cannot show it, as under the HUD's buttons in the view's far corner. Pieces that the lesson set
/// afloat together come round together, so that they float as close as they came and one throw still brings
/// them in.
class FloatingLootBeh final : public Component,
                              public Poolable,
                              public IItemData,
                              public IInteractableObject {
public:
    using Stack = std::shared_ptr<records::ItemInSlot>;
    using Factory = PooledFactory<FloatingLootBeh, Stack, Vec3, const std::string&>;

    float floatingDistance = 40;
    Link<SceneNode> modelHolder{this, "modelHolder"};

    /// An empty `objectId` gives it none.
    void OnSpawned(Stack item, Vec3 position, const std::string& objectId);

    void OnStartFloating();
    /// Also calls off the return to the pool.
    void OnStopFloating() { DisposeAndForget(_process); }
    [[nodiscard]] Vec3 GetVelocity() const { return _process ? _process->GetVelocity() : Vec3(); }

    void SetInteractable(bool isInteractable);
    void SetAsHooked(bool isOnHook);
    [[nodiscard]] bool IsOnHook() const { return _isOnHook; }
    /// Let go of by a throw that ends before it is pulled in: a lesson's loot, which no other brings, floats
    /// in again as the lesson first set it afloat.
    void LetGoOfHook();
    /// Set afloat by a lesson, under an id of its own.
    [[nodiscard]] bool IsLessonLoot() const { return _isLessonLoot; }
    /// Told after each frame by the lesson whose hand points at it that the hand has no clear place at it.
    void NoteUnshownByTheLesson() { _isUnshownByTheLesson = true; }

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    [[nodiscard]] Stack GetItemData() const override { return _itemData; }
    [[nodiscard]] SceneNode* GetOwner() const override { return &GetNode(); }
    [[nodiscard]] SceneNode& GetSceneNode() const override { return GetNode(); }
    [[nodiscard]] ItemType GetInteractionItemType() const override;
    InventoryError Interact() override;
    [[nodiscard]] InventoryError CanInteract() const override;
    [[nodiscard]] SceneObjectState GetState() const override;

private:
    void Construct(Container& container) override;
    void OnDisable() override { Clear(); }
    void OnDespawned() override;
    void OnUpdate() override;
    /// Sets a lesson's loot back where in the view it was first seen, with the pieces that came with it once
    /// they are all out of the view, or at once when it is the piece that the lesson cannot show.
    void ComeRoundTogether(const Camera& camera, bool isUnshown);
    void ComeRound(const Camera& camera);
    /// A lesson's loot drifts on in the lane that suits where the hero stands now: once he has walked to
    /// another place and stands there, it glides across into that lane on the same side of the raft, or comes
    /// round on the other side, as from out of the view, for it never drifts over the deck. Left in the lane
    /// of where he stood, it would drift down the view under the HUD.
    void KeepToLane(const Camera& camera);
    [[nodiscard]] bool IsSetAfloatWith(const FloatingLootBeh& other) const;
    /// Whether the hero is throwing at this piece, or walking to where he can.
    [[nodiscard]] bool IsHeroAfterIt() const;
    /// At the end of its drift: back to the pool, or a lesson's loot to where it was first set afloat.
    void OnDriftEnded();
    void SetAfloatAgain();
    /// The place moved across the sea into the lane that suits where the hero stands now.
    [[nodiscard]] Vec3 InLane(Vec3 place) const;
    /// Whether it is drawn where the quick pockets and the hand's button stand at the screen's foot.
    [[nodiscard]] bool IsUnderTheFootButtons(const Camera& camera) const;
    /// The lane's x for loot floating at `height`, on the right chosen from the screen.
    [[nodiscard]] float FindLane(RaftSpan raft, float heroX, float height) const;
    /// The same, for the loot to float in: the lane is kept to until he stands elsewhere.
    [[nodiscard]] Vec3 TakeLane(Vec3 place);
    /// Whether it drifts on the raft's other side from the lane that suits where the hero stands now.
    [[nodiscard]] bool IsAcrossTheRaft() const;

    void SetView();
    void OnModelArrived(int request, SceneNode* model);
    void SetModel(SceneNode& model);
    void SetUpOutline();
    void RemoveModel();
    void MakeItFloat(float speed);
    void Clear();

    Ref<ProcessManager> _processManager;
    Ref<MoveByProcess::Factory> _moveByProcFactory;
    Ref<CallbackProcess::Factory> _callbackProcessFactory;
    Ref<LocationLootSelector> _locationLootSelector;
    Ref<InteractionListener> _interactionListener;
    Ref<PlayerInteractionMonitor> _monitor;
    Ref<ObjectId> _objectId;
    /// Of a lesson's loot: where it first came into the view of a hero aboard, whether it was in the view at
    /// the last frame, and how long it has been out of the view.
    std::optional<Vec2> _firstSeen;
    bool _wasInView = false;
    float _outOfViewSeconds = 0;
    /// Whether the lesson's hand could not show it after the last frame, and for how long it has not.
    bool _isUnshownByTheLesson = false;
    float _unshownSeconds = 0;
    bool _isLessonLoot = false;
    /// Of a lesson's loot: where it was first set afloat, and whether its drift is over, so that it is set
    /// afloat there again once the drift's process is done with.
    Vec3 _setAfloatAt{};
    double _setAfloatTime = 0; ///< Of the game.
    /// Of a lesson's loot: where across the sea the hero stood as it took its lane.
    std::optional<float> _laneHeroX;
    /// How long the hero has stood, neither moving nor throwing.
    float _standingSeconds = 0;
    bool _isDriftOver = false;
    std::shared_ptr<MoveByProcess> _process;
    Stack _itemData;
    int _modelRequests = 0; ///< Only the latest one is answered.
    bool _isActive = false;
    bool _isOnHook = false;
};

/// Met while the loot hangs on the hook. With `shouldBe` cleared it is never met.
class FloatingLootHookedCondition final : public StateTransitionCondition {
public:
    Link<FloatingLootBeh> beh{this, "beh"};
    bool shouldBe = true;

    bool IsMet() override { return shouldBe && beh->IsOnHook(); }
};

/// Met once loot that hung on the hook has been let go of.
class FloatingLootLetGoCondition final : public StateTransitionCondition {
public:
    Link<FloatingLootBeh> beh{this, "beh"};

    bool IsMet() override { return !beh->IsOnHook(); }
};

} // namespace tide
