#include "game/player/camera/MainCameraManager.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/fx/outline/FocusOutliner.h"
#include "game/player/combat/FocusTargetManager.h"

#include <algorithm>

namespace tide {

namespace {

constexpr Vec3 FOCUS_MIDDLE{0, 2, 10};
constexpr Vec3 FOCUS_SIZE{20, 10, 10};
/// Of the view's width at the trigger's middle: the ground nearer the camera, at the foot of the screen, is
/// seen narrower.
constexpr float SHARE_OF_THE_VIEW = 0.85f;

} // namespace

void MainCameraManager::OnCreate() {
    SceneNode& focus = GetNode().AddChild("focus", FOCUS_MIDDLE * focusScale);
    focus.SetLocalScale(FOCUS_SIZE * focusScale);
    focus.AddComponent<FocusTargetManager>();
    focus.AddComponent<FocusOutliner>();
    focus.AddComponent<BoxCollider>().SetTrigger(true);
    _focus = &focus;
}

void MainCameraManager::OnLateUpdate() {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || !_focus) {
        return;
    }
    const float depth = _focus->GetLocalPosition().z;
    const float halfView = Distance(camera->ViewportToWorldPoint({0.5f, 0.5f, depth}),
                                    camera->ViewportToWorldPoint({1, 0.5f, depth}));
    Vec3 size = _focus->GetLocalScale();
    const float width = std::min(FOCUS_SIZE.x * focusScale.x, 2 * halfView * SHARE_OF_THE_VIEW);
    if (width != size.x) {
        size.x = width;
        _focus->SetLocalScale(size);
    }
}

} // namespace tide
