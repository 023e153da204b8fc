#pragma once

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/Vector2i.h"
#include "game/data/models/ModelsFwd.h"
#include "game/progression/cutscenes/Cutscene.h"

#include <memory>
#include <optional>

namespace tide {

class CameraFollowBeh;
class ConstructionRendererHelper;
class GameConstruction;
class GameRaft;
class ObjectId;
class PlayerStatisticManager;
struct ConstructionObjectPlaced;

/// The pace of a delivery. Times are in seconds.
class FloatingObjectCutsceneConfig final : public Asset {
public:
    float moveSpeed = 0.7f; ///< World units a second; never 0.
    int spawnDistance = 10; ///< Cells.
    float playerToObjectCameraMoveTime = 0.6f;
    float objectToPlayerCameraMoveTime = 0.3f;
    float delayBeforeFinish = 0.5f;
};

/// Its node's children are the floor on which a construction floats in.
class CutsceneBaseUnderFloatingObjectTag final : public Component {};

/// A construction floats in from the far side and docks at the raft, while the camera follows it. The id of
/// its model is also the milestone of its arrival.
class FloatingObjectCutscene : public Cutscene {
public:
    Link<FloatingObjectCutsceneConfig> cutSceneConfig{this, "cutSceneConfig"};

    [[nodiscard]] bool CanRun() override;
    [[nodiscard]] bool IsCompleted() const override;
    void Run() override;

protected:
    /// `arrivalText` is the key of what the hero says afterwards.
    FloatingObjectCutscene(const char* modelId, const char* arrivalText)
        : _modelId(modelId), _arrivalText(arrivalText) {}

    /// False where it would be no use to look for a dock.
    [[nodiscard]] virtual bool IsDue() = 0;
    [[nodiscard]] virtual Vector2i GetTargetCellPosition(Vector2i edgeCell) const {
        return edgeCell + Vector2i::Up();
    }
    [[nodiscard]] virtual bool CanPlaceConstruction(const GameConstruction& construction) const;
    virtual void OnConstructionPlaced(SceneNode& /*floating*/) {}
    /// The node is gone if the hero has died meanwhile.
    virtual void OnDestination(SceneNode* /*floating*/, Vector2i /*cell*/) {}

    Ref<GameRaft> _gameRaft;
    Ref<PlayerStatisticManager> _playerStatisticManager;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFinish() override;

    [[nodiscard]] const models::ConstructionModel* GetConstructionModel() const;
    /// The cell at the raft's far edge beside which it docks.
    [[nodiscard]] std::optional<Vector2i> FindRightmostEmptyRaftBase() const;
    [[nodiscard]] Vector2i FindEmptyFloorNear(Vector2i dock) const;
    [[nodiscard]] bool IsEmptyFloor(Vector2i cell) const;

    void OnHeroActive(ObjectId& hero);
    void OnObjectPlaced(const ConstructionObjectPlaced& message);
    void SetAfloat(SceneNode& floating);
    void PlayDelivery(SceneNode& floating);
    [[nodiscard]] Tween Drift(const SceneNode& floating);
    void PlaceHero();
    void Dock();
    void EndWaits();
    void Abort();

    const char* _modelId;
    const char* _arrivalText;
    Ref<ConstructionRendererHelper> _rendererHelper;

    // Of the delivery under way.
    bool _isRunning = false;
    MessageToken _token;
    Tween _delivery;
    Ref<CameraFollowBeh> _cameraFollow;
    Ref<SceneNode> _hero;
    Ref<SceneNode> _floating;
    std::shared_ptr<GameConstruction> _construction;
    Vector2i _heroCell;
    Vector2i _targetCell;
};

} // namespace tide
