#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/messages/PointerMessages.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tide {

class Camera;
class LateLootReach;
class PointerHandler;

/// Finds what lies under a screen point.
class ObjectPicker : public Object {
public:
    explicit ObjectPicker(Ref<Camera> camera);

    /// The nearest hit on those layers that `accepts`, if given, takes, unless it takes one that `prefers`:
    /// then the nearest of those. Null when there is none, or when a collider of the interface is in the way.
    [[nodiscard]] SceneNode* PickObject(Vec2 screenPosition, LayerMask mask, float rayLength,
                                        const std::function<bool(const SceneNode&, const Ray&)>& accepts = {},
                                        const std::function<bool(const SceneNode&)>& prefers = {}) const;
    /// The point of the building board.
    [[nodiscard]] std::optional<Vec3> GetProjectionHitPoint(Vec2 screenPosition, float rayLength) const;
    /// Where a box of the world is drawn, in pixels from the bottom left: the smallest rectangle round its
    /// corners. None when a corner lies behind the camera.
    [[nodiscard]] std::optional<Rect> FindScreenRect(const Bounds& box) const;
    /// Where the ray through the screen point first meets a collider of the node or under it, if it does.
    [[nodiscard]] std::optional<Vec3> FindHitOn(Vec2 screenPosition, const SceneNode& node,
                                                float rayLength) const;
    /// Where a point of the world is drawn, in pixels from the bottom left. None behind the camera.
    [[nodiscard]] std::optional<Vec2> FindOnScreen(Vec3 point) const;
    /// Whether a collider of the interface lies under the point.
    [[nodiscard]] bool IsInterfaceAt(Vec2 screenPosition, float rayLength) const;
    [[nodiscard]] static LayerMask GetUiLayer();

private:
    Ref<Camera> _camera;
};

/// Hands a tapped object to a handler. A tap counts when the same object lies under the same pointer as it
/// goes down and as it comes up: where the pointer comes up is judged on the picture that it went down on, so
/// that a view that glides on under a still finger, as it comes round to frame a fight, takes no tap away.
class MouseObjectPicker final : public Component {
public:
    static constexpr float MAX_RAY_LENGTH = 50;

    Ref<PointerHandler> pointerDownHandler;
    Ref<PointerHandler> pointerUpHandler;
    /// If set, how far in canvas units a pointer may go between going down and coming up for that to be a
    /// tap: a finger that pans the view keeps the same object under it, and taps nothing.
    std::optional<float> tapReach;
    /// If set, what it chooses for a tap goes before what lies under the finger.
    Ref<LateLootReach> lateReach;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(const PointerDown& message);
    void OnPointerUp(const PointerUp& message);
    [[nodiscard]] SceneNode* Pick(const Ref<PointerHandler>& handler, Vec2 screenPosition) const;
    /// Whether the pointer that went down at `down` on `pressedPoint` of `pressed` comes up at `up` on it.
    [[nodiscard]] bool IsUnderPointer(const SceneNode& pressed, const std::optional<Vec3>& pressedPoint,
                                      Vec2 up, Vec2 down) const;

    std::vector<MessageToken> _tokens;
    Ref<ObjectPicker> _objectPicker;
    std::map<int, Ref<SceneNode>> _downResult; ///< By pointer index.
    std::map<int, Vec2> _downPosition;         ///< By pointer index, in pixels.
    /// By pointer index, the point of the world that the pointer went down on, on the object picked then.
    std::map<int, std::optional<Vec3>> _downPoint;
};

} // namespace tide
