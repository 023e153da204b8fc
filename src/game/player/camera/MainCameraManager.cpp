/*
 * Hangs a trigger node from this one and puts the choosing and the outlining of targets on it.
 */
#include "game/player/camera/MainCameraManager.h"

#include "engine/physics/Collider.h"
#include "game/fx/outline/FocusOutliner.h"
#include "game/player/combat/FocusTargetManager.h"

namespace tide {

namespace {

constexpr Vec3 FOCUS_MIDDLE{0, 2, 10};
constexpr Vec3 FOCUS_SIZE{20, 10, 10};

} // namespace

void MainCameraManager::OnCreate() {
    // A focusScale of 2 on each axis moves the middle to (0, 4, 20).
    SceneNode& focus = GetNode().AddChild("focus", FOCUS_MIDDLE * focusScale);
    focus.SetLocalScale(FOCUS_SIZE * focusScale);
    focus.AddComponent<FocusTargetManager>();
    focus.AddComponent<FocusOutliner>();
    focus.AddComponent<BoxCollider>().SetTrigger(true);
}

} // namespace tide
