#include "game/player/camera/MainCameraManager.h"

#include "engine/physics/Collider.h"
#include "game/fx/outline/FocusOutliner.h"
#include "game/player/combat/FocusTargetManager.h"

namespace tide {

void MainCameraManager::OnCreate() {
    SceneNode& focus = GetNode().AddChild("focus", Vec3(0, 2, 10) * focusScale);
    focus.SetLocalScale(Vec3(20, 10, 10) * focusScale);
    focus.AddComponent<FocusTargetManager>();
    focus.AddComponent<FocusOutliner>();
    focus.AddComponent<BoxCollider>().SetTrigger(true);
}

} // namespace tide
