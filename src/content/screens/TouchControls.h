#pragma once

namespace tide {

class SceneNode;
class TouchInputBeh;

/// Adds the touch input, with the floating joystick, to a rectangle that covers the screen.
TouchInputBeh& AddTouchControls(SceneNode& parent);

} // namespace tide
