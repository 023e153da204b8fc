#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace tide {

class Camera;
class SceneNode;

/// Where the meshes under the node are drawn, in pixels from the bottom left of the screen: from the top to
/// the bottom of their box on its axis and between its sides at its middle. None when they are not in sight.
std::optional<Rect> FindDrawnOnScreen(const Camera& camera, const SceneNode& node);

/// Where the top of the meshes under the node is drawn, in pixels from the bottom left of the screen: around
/// the four upper corners of their box, as the deck of a floor that is stood on. None when they are not in
/// sight.
std::optional<Rect> FindTopOnScreen(const Camera& camera, const SceneNode& node);

/// Where the meshes under the node are drawn, in pixels from the bottom left of the screen: around every
/// corner of them as they lie, turned and tilted, not the box around them, which a thing lying askew fills
/// twice over. None when any of them is not in sight.
std::optional<Rect> FindShapeOnScreen(const Camera& camera, const SceneNode& node);

/// Where the hero's figure is drawn, in pixels from the bottom left of the screen: from his crown to his feet
/// on his axis and between his sides at his waist. None when he is not in sight.
std::optional<Rect> FindHeroOnScreen(const Camera& camera);

/// Where the hero's figure may reach as he stands where he is, in pixels from the bottom left of the screen:
/// all that his idle turns and stretches fill round his feet, and all of his figure of the moment besides
/// where he holds something out further. None when he is not in sight.
std::optional<Rect> FindHeroRoomOnScreen(const Camera& camera);

/// Where the hero's figure is drawn as `FindHeroOnScreen` finds it, but with what his hand holds left out.
/// None when he is not in sight.
std::optional<Rect> FindHeroBodyOnScreen(const Camera& camera);

/// The hero's room, as `FindHeroRoomOnScreen` finds it, held while he and the view stand still. His figure of
/// each frame, the tool in his hand and all, always lies within it; but it grows only where his figure
/// reaches out of it, and then with room for his stir besides, and never shrinks back. What keeps off it
/// moves once or twice as he swings a spear or turns to a piece, not with every frame of the swing or the
/// turn, and otherwise only as he or the view does: it drifts along with his feet where the sea carries them
/// by a hair from one look to the next, and is found anew as soon as his feet or the view move further.
class HeldHeroRoom {
public:
    /// `withHeldTool`: whether his figure takes in the tool in his hand, or his body alone.
    explicit HeldHeroRoom(bool withHeldTool = true) : _withHeldTool(withHeldTool) {}

    /// Where it lies now, in pixels from the bottom left of the screen. None when he is not in sight.
    std::optional<Rect> Find(const Camera& camera);
    /// Lets it go, for a node that starts to follow something new.
    void Reset() { _held.reset(); }

private:
    struct Held {
        Rect still; ///< The room round his feet alone, as it was drawn when the room was found.
        Rect room;
    };
    bool _withHeldTool;
    std::optional<Held> _held;
};

} // namespace tide
