#pragma once

#include "engine/base/Event.h"
#include "engine/base/Predicate.h"
#include "engine/inject/Binding.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/player/input/MovementAxes.h"
#include "game/player/navigation/PathFollower.h"

namespace tide {

class IslandsController;
class TouchListener;

/// Walks the hero to a goal by writing the same movement axes that the player does. A drag of any finger,
/// death and leaving the scene all stop the walk.
class PlayerRemote final : public Object, public IInitializable {
public:
    static constexpr float PATH_UPDATE_PERIOD = 1; ///< Seconds.
    // How near a corner counts as reached.
    static constexpr float DISTANCE_WHILE_WALKING_ON_ISLAND = 1;
    static constexpr float DISTANCE_WHILE_WALKING_ON_RAFT = 0.2f;
    /// How near the end of a walk that goes all the way, as every walk on the raft does, he comes before it
    /// ends, over the half stride that would take him no nearer: there he stands where the walk was chosen
    /// for, and not a step short of it by the neighbour of what he was sent to. A walk begun so near its end
    /// takes no step, which would carry him past it.
    static constexpr float END_NEARNESS = 0.04f;
    /// A walk that has brought the hero no nearer than `STALL_DISTANCE` to its end in so many seconds has
    /// arrived: he is as near as he can get, pressed against the thing or a wall before it, or shoved to and
    /// fro on the spot.
    static constexpr float STALL_SECONDS = 0.5f;
    static constexpr float STALL_DISTANCE = 0.05f;

    /// A fixed point, or a node that is followed as it moves.
    struct Goal {
        Goal(Vec3 point = {}) : position(point) {}
        Goal(SceneNode& target);

        Ref<SceneNode> node;
        Vec3 position; ///< Of a node: where it was last seen.
    };

    PlayerRemote(Container& container, UpdateProcessHelper::Factory& updaterFactory,
                 TouchListener& touchListener, IslandsController& islandsController);

    /// Followed by `Stopped`.
    Event<> TargetReached;
    /// Not raised for a walk that another replaces.
    Event<> Stopped;

    /// When no path reaches the goal, it is shifted toward `attractionPoint`. `isTargetReached` may end the
    /// walk early. On an island a walk ends a stride or so short of the path's end, unless `isToTheEnd`; on
    /// the raft it goes all the way. A walk that stalls ends as one that arrives.
    void MoveTo(SceneNode& objectToMove, const Goal& goal, Vec3 attractionPoint, Predicate<> isTargetReached,
                bool updatePath = false, bool isToTheEnd = false);
    void Stop();

    /// While locked, walks are not started.
    void SetLocked(bool isLocked) { _isLocked = isLocked; }
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    [[nodiscard]] bool IsWalking() const { return _isWalking; }
    /// `distance` is to the next corner, from where the stride under way takes him, less the half stride that
    /// would bring him no nearer.
    [[nodiscard]] bool IsDestinationReached(float distance) const;

    void Initialize() override;

private:
    void StopIfWalking();
    void Move(float dt);
    /// Whether the hero has come no nearer the walk's end for long enough to count as stalled.
    bool IsStalled(Vec3 position, float dt);
    void UpdatePath();
    Vec3 LocateGoal();

    MovementAxes _axes;
    TouchListener& _touchListener;
    IslandsController& _islandsController;
    std::shared_ptr<UpdateProcessHelper> _movementUpdater;
    std::shared_ptr<UpdateProcessHelper> _pathUpdater;

    Ref<SceneNode> _walker;
    Goal _goal;
    Vec3 _attractionPoint;
    Predicate<> _isTargetReached;
    PathFollower _path;
    float _distanceForPoint = 0;  ///< How near a corner on the way counts as reached.
    float _distanceForEnd = 0;    ///< How near the path's end counts as reached.
    float _leastDistanceLeft = 0; ///< The nearest to the walk's end that he has come.
    bool _isBoundAboard = false;  ///< Whether the walk ends on the raft's floors.
    float _stalledSeconds = 0;
    bool _isWalking = false;
    bool _isLocked = false;
};

} // namespace tide
