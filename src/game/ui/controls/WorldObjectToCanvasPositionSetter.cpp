#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include "engine/canvas/Canvas.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/core/processes/UpdateProcessHelper.h"

namespace tide {

void WorldObjectToCanvasPositionSetter::Construct(Container& container) {
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void WorldObjectToCanvasPositionSetter::SetTarget(SceneNode* target, ProcessFlag flags, Vec3 offset) {
    _target = target;
    _offset = offset;
    _updater->Start({this, &WorldObjectToCanvasPositionSetter::Follow}, flags);
    Follow();
}

void WorldObjectToCanvasPositionSetter::OnDisable() {
    _updater->Stop();
}

void WorldObjectToCanvasPositionSetter::Follow() {
    const Camera* camera = Camera::GetMain();
    const auto* canvas = GetComponentInParent<Canvas>();
    if (!camera || !canvas || !_target) {
        return;
    }
    const Vec2 share = Vec2(camera->WorldToScreenPoint(_target->GetPosition() + _offset)) / Screen::GetSize();
    GetNode().SetLocalPosition({(share - 0.5f) * canvas->GetRectTransform().GetSize(), 0});
}

} // namespace tide
