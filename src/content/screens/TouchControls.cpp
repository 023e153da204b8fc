#include "content/screens/TouchControls.h"

#include "content/screens/Gui.h"
#include "content/screens/kit/Kit.h"
#include "game/player/input/TouchInputBeh.h"
#include "game/player/input/TouchJoystick.h"

namespace tide {

namespace {

constexpr float PAD_SIZE = 320;
/// Of the pad's radius. It also tells a drag from the tremble of a tap.
constexpr float DEAD_ZONE = 0.12f;
constexpr float HANDLE_RANGE = 0.8f;
constexpr const char* MOVE_STICK_ID = "MoveStick";

} // namespace

TouchInputBeh& AddTouchControls(SceneNode& parent) {
    SceneNode& node = parent.AddChild("TouchControls");
    RectTransform::Of(node).Stretch();

    SceneNode& area = node.AddChild("Joystick");
    RectTransform::Of(area).Stretch();
    auto& joystick = area.AddComponent<TouchJoystick>();
    joystick.deadZone = DEAD_ZONE;
    joystick.handleRange = HANDLE_RANGE;
    // Known by a name, so that a lesson can show the stick to a newcomer.
    kit::KnownAs(MOVE_STICK_ID, kit::JoystickPad(PAD_SIZE))
        .At({}, anchor::BOTTOM_LEFT)
        .Untouchable()
        .Bind(joystick.background)
        .Bind(joystick.handle, "Handle")
        .BuildUnder(area);

    return node.AddComponent<TouchInputBeh>();
}

} // namespace tide
