#include "game/player/camera/MainCameraManager.h"

#include "engine/physics/Collider.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/combat/FocusTargetManager.h"

namespace tide {

void MainCameraManager::OnCreate() {
    SceneNode& focus = GetNode().AddChild("focus", {0, 2, 10});
    focus.SetLocalScale({20, 10, 10}).SetLayer(LayerMaskStruct::PlayerRadar_near);
    focus.AddComponent<FocusTargetManager>();
    focus.AddComponent<BoxCollider>().SetTrigger(true);
}

} // namespace tide
