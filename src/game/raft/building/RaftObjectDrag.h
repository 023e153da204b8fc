#pragma once

#include "game/core/GameBeh.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/data/Vector2i.h"
#include "game/raft/GameRaft.h"
#include "game/raft/building/ConstructionDragHandlers.h"

#include <functional>
#include <optional>

namespace tide {

class ObjectPicker;

/// While enabled, hands each new preview or picked construction to the drag handler of its kind.
class RaftObjectDrag final : public GameBeh {
public:
    /// What is selected.
    enum class Status { None, NewConstruction, RaftConstruction };

    /// How far inside the screen's edges, in canvas units, a finger may send a construction, so that the
    /// widget that follows it can stand beside it.
    Vec2 edgeMargin{};

    /// If set, moves the view toward a finger that drags a construction nearer the screen's edges than
    /// `edgeMargin`, so that the cells beyond come to it: given how far beyond the margin the finger stands,
    /// in canvas units along the screen's axes, and the frame's time in seconds.
    std::function<void(Vec2 beyond, float dt)> pushView;
    /// If set, brings the selected construction inside `edgeMargin` on the screen, and clear of the foot's
    /// room that its widget needs, moving the view: at once, or in a slide.
    std::function<void(bool atOnce)> bringInSight;

    void SetCurrentStatus(Status status) { _currStatus = status; }
    /// The view moves at once to bring the selected construction inside `edgeMargin`, as it is chosen, so
    /// that the widget that follows it shows where it stays.
    void BringSelectedInSight() const {
        if (bringInSight) {
            bringInSight(true);
        }
    }
    /// Sends a selected construction to the cell under the screen point, if that is on the board; a point
    /// nearer the edges than `edgeMargin` counts as the nearest point inside it, and one where what the
    /// construction shows would reach beyond the screen's edge as the point where it does not. It goes no
    /// further than the raft's cells and the ring beyond them, where a piece may be built.
    void Move(GameConstructionBeh* beh, Vec2 pos) const;
    /// As `Move`, for a tap that says where the construction goes: to the cell under the finger even nearer
    /// the edges than `edgeMargin`, and the view then brings it inside the margin. A tap on a cell that the
    /// raft cannot reach, or beyond the board, moves nothing and says why.
    void MoveTapped(GameConstructionBeh* beh, Vec2 pos) const;
    /// As `Move`, for a finger that drags the construction: once it rests beyond the margin, the view goes
    /// on toward it, and the construction with the view, until `LetGo`.
    void Drag(GameConstructionBeh* beh, Vec2 pos);
    void LetGo() {
        _dragAt.reset();
        _heldBeyond = 0;
    }
    /// Whether the selected construction follows a finger now, until it lifts.
    [[nodiscard]] bool IsDragging() const { return _currentHandler && _currentHandler->IsFollowing(); }
    [[nodiscard]] std::optional<Vec3> GetWorldPos(Vec2 screenPoint) const;
    /// The construction held by the current handler; null when none is.
    [[nodiscard]] GameConstructionBeh* GetSelected() const;

private:
    [[nodiscard]] Vec2 KeepInside(Vec2 screenPoint) const;
    /// To the cell under the point, or nearer the middle where what the construction shows would reach beyond
    /// the screen's edge, though never so far that it leaves the kept cell, if one is given.
    void MoveFrom(GameConstructionBeh& beh, Vec2 point, std::optional<Vector2i> kept = std::nullopt) const;
    /// How far, in pixels, what the construction shows would have to move to stand on the screen, were it
    /// sent to the cell; none where it would.
    /// The raft's cells and the ring beyond them, on the board's playable cells; none without a raft.
    [[nodiscard]] std::optional<GameRaft::CellSpan> FindReach() const;
    /// Whether the raft could take a piece on the cell.
    [[nodiscard]] bool IsInReach(Vector2i cell) const;
    /// The anchor nearest the cell from which the whole construction stands where the raft can take it.
    [[nodiscard]] Vector2i KeepInReach(const GameConstructionBeh& beh, Vector2i cell) const;
    [[nodiscard]] Vec2 FindWayOnScreen(const GameConstructionBeh& beh, Vector2i cell) const;
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnPreviewPlaced(const ConstructionObjectPlaced& message);
    void OnPicked(const Value& picked);
    void OnAccepted();
    void OnCancelled();
    void ClearCurrentHandler();

    std::vector<MessageToken> _tokens;
    Status _currStatus = Status::None;
    Ref<ObjectPicker> _objectPicker;
    Ref<GameRaft> _gameRaft; ///< Null where there is no raft.
    std::unique_ptr<ConstructionDragHandlerBase> _newConstructionHandler;
    std::unique_ptr<ConstructionDragHandlerBase> _movableConstructionHandler;
    std::unique_ptr<ConstructionDragHandlerBase> _notMovableConstructionHandler;
    ConstructionDragHandlerBase* _currentHandler = nullptr;
    std::optional<Vec2> _dragAt; ///< Where the finger that drags the construction stands, in pixels.
    float _heldBeyond = 0;       ///< Seconds for which that finger has stood beyond the margin.
};

} // namespace tide
