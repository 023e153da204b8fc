#pragma once

#include "engine/inject/Binding.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/data/Vector2i.h"

namespace tide {

class GameRaft;
class ObjectPicker;

/// Puts a new preview at a cell where it can stand, near the last one handled or else the middle of the
/// screen.
class ConstructionBuildPositionHelper final : public Object, public IInitializable, public IDisposable {
public:
    /// How far from the camera a ray looks for the board.
    static constexpr float RAY_LENGTH = 50;

    ConstructionBuildPositionHelper(GameRaft& gameRaft, ObjectPicker& objectPicker)
        : _raft(gameRaft), _objectPicker(objectPicker) {}

    void Initialize() override;
    void Dispose() override;

    void MoveToSuggestedPlace(GameConstructionBeh* target);
    /// The nearest cell that fits; failing that, one beside the centre.
    [[nodiscard]] Vector2i FindNewPosition(Vector2i centerCellPos,
                                           const GameConstruction& construction) const;

private:
    [[nodiscard]] Vector2i GetCenter(const models::ConstructionModel& model) const;
    /// Nearest first.
    [[nodiscard]] std::vector<Vector2i> GetCellsAround(Vector2i center) const;
    void OnConstructionFinished(const ConstructionFinished& message);
    void OnWindowWasClosed() { _prevGameConstruction = nullptr; }

    GameRaft& _raft;
    ObjectPicker& _objectPicker;
    MessageToken _token;
    std::shared_ptr<GameConstruction> _prevGameConstruction;
};

} // namespace tide
