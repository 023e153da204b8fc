#pragma once

#include "engine/base/Geometry.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/player/input/TouchInputBeh.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tide {

class Camera;
class GameRaft;
class UpdateProcessHelper;

/// Pans the camera over the raft after a dragged finger, and lets it glide on when the finger lifts. A pan
/// goes no further once the raft's last cells, and the ring beyond them where a piece may go, are in sight:
/// on the screen for a finger that pans, and `sightMargin` canvas units inside its edges for a piece held
/// by an edge, which stands no nearer to them.
class CameraMoveBeh final : public Component {
public:
    float speed = 0.5f;
    float decay = 0.9f;            ///< What is left of the glide after each tick.
    float fingerMoveTolerance = 2; ///< Pixels.
    /// A point of the world to keep in sight, and the thing it belongs to.
    struct Sight {
        Vec3 point;
        const void* thing = nullptr;
    };
    /// If set, a point of the world that the camera keeps on the screen, at least `sightMargin` canvas units
    /// inside its edges: a move that would take the point further out goes only as far as it may. When the
    /// point comes to belong to another thing, as a piece just chosen by the edge of the screen, the camera
    /// slides at its height until the point is inside, unless a finger pans it first.
    std::function<std::optional<Sight>()> keepInSight;
    Vec2 sightMargin{};
    /// Where above `sightMargin`'s height, the canvas units from the foot of the screen under which the point
    /// kept in sight does not stay, as a piece whose widget stands below it clear of what lies at the foot.
    float sightFloor = 0;
    /// If set, the places of the raft's marks, and whether each asks for the player: on `FrameSoon`, the
    /// camera slides at its height to frame them all in the room between `roomFloor` and `roomCeiling`, else
    /// those that ask; where those do not fit either, the lowest of them stands at the floor.
    std::function<std::vector<std::pair<Vec3, bool>>()> framed;
    float roomFloor = 0;   ///< Canvas units from the foot of the screen.
    float roomCeiling = 0; ///< Canvas units from the top of the screen.

    /// If set, whether a finger drags a thing of the world now, which the camera then leaves to it.
    std::function<bool()> isFingerTaken;

    /// Frames the marks over the next frames, while the panels around the room settle.
    void FrameSoon();
    /// Whether the view glides on by itself after a finger that panned it has lifted.
    [[nodiscard]] bool IsGliding() const { return _updater && _updater->IsActive(); }
    /// Slides the camera at its height toward where a finger stands beyond the room that the point in sight
    /// keeps, as far as it may go: `beyond` is in canvas units along the screen's axes, `dt` in seconds.
    void Follow(Vec2 beyond, float dt);
    /// Slides the camera at its height until the point kept in sight is inside, as for a thing just chosen,
    /// unless a finger pans it first.
    void BringInSight() { _isBringingInSight = true; }
    /// Moves the camera at its height at once so that the point kept in sight is inside, as a piece chosen by
    /// the edge is, before what follows it on the screen shows there.
    void BringInSightAtOnce();

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnUpdate() override;

    /// Slides the camera to frame the marks, or those that ask for the player if all do not fit, or, if even
    /// those do not, to raise the lowest of them to the room's floor; never past the pan's reach.
    void Frame();
    /// Moves the camera at its height by the share of the way that brings the point inside the margin;
    /// whether it is inside already, or cannot be brought there.
    bool SlideToward(Vec3 point, float share);
    /// Slides the camera at its height until the lowest of these places on the screen stands at the floor.
    void RaiseLowestToFloor(const std::vector<Vec3>& places);
    /// Where the camera stands once the point of the deck that it looks at is brought inside the pan's
    /// limits.
    [[nodiscard]] Vec3 ClampToReach(Vec3 position) const;
    /// Slides the camera so that the middle of these places stands in the middle of the room; true if they
    /// all stand inside it then.
    bool FrameAll(const std::vector<Vec3>& places);
    void OnFingerDown(TouchInputBeh& sender, const TouchInputBeh::Finger& finger);
    void OnFingerMove(TouchInputBeh& sender, const TouchInputBeh::Finger& finger);
    void OnFingerUp();
    /// A finger on the interface stops the glide as one on the world does.
    void OnFingerDownOnUi(const std::vector<SceneNode*>& hits, Vec2 screenPosition);
    void Glide(float dt);
    /// By `step` in the world, as far as the point in sight and the raft's reach allow, this reach being kept
    /// in sight `margin` canvas units inside the screen's edges.
    void MoveCamera(Vec3 step, Vec2 margin) const;
    /// How much of the way from the camera's place to `to` it may go: across the screen, then along it, each
    /// part halved until `mayStandHere` allows the camera where it then stands.
    [[nodiscard]] Vec3 GoAsFarAsAllowed(Vec3 to, const std::function<bool()>& mayStandHere) const;
    /// The corners, on the deck, of the raft's cells and the ring of cells beyond them where a piece may go.
    [[nodiscard]] std::vector<Vec3> FindReachCorners() const;
    /// How far, in pixels summed over the sides, the view strays from the reach: along each axis of the
    /// screen, a reach wider than the room `margin` canvas units inside the edges must cover it, and a
    /// narrower one lie inside it.
    [[nodiscard]] float FindStrayFromReach(const std::vector<Vec3>& corners, Vec2 margin) const;
    /// Slides the camera a share of the way that brings the point in sight inside the margins.
    void BringPointInSight(float dt);
    /// How much of the way from the camera's place to `to` it may go, the point in sight being kept so, and
    /// the view showing no more of the sea past the reach than it does now.
    [[nodiscard]] Vec3 KeepInReach(Vec2 margin, Vec3 to) const;
    /// Where on the screen, in pixels from the bottom left, the point kept in sight stays: `sightMargin`
    /// inside the edges, and above `sightFloor`.
    [[nodiscard]] Rect FindSightRoom() const;
    /// How far beyond the margins the point lies on the screen along each of its axes; none when inside.
    [[nodiscard]] Vec2 FindPointOutside(Vec3 point) const;

    Ref<SceneNode> _camera;
    Ref<Camera> _lens;
    Ref<TouchInputBeh> _touchInputBeh;
    Ref<GameRaft> _gameRaft; ///< Null where there is no raft; then the largest raft bounds the pan.
    std::shared_ptr<UpdateProcessHelper> _updater;
    Vec3 _velocity;
    Vec2 _prevPos;
    bool _canMove = false;
    int _framesToFrame = 0; ///< The store's panels take their places over the first frames.
    const void* _thingInSight = nullptr;
    bool _isBringingInSight = false;
};

} // namespace tide
