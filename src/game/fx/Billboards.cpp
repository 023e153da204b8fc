/*
 * Turns nodes to match a camera's forward direction, not to face its position, or keeps them
 * level.
 */
#include "game/fx/Billboards.h"

#include "engine/render/Camera.h"

namespace tide {

namespace {

void AlignWith(SceneNode& node, const Ref<Camera>& camera) {
    if (camera) {
        node.LookAlong(camera->GetNode().GetForward());
    }
}

} // namespace

void BillboardBeh::DoBillboardStuff() {
    // The main camera is looked up again only while the reference is null.
    if (!_camera) {
        _camera = Camera::GetMain();
    }
    AlignWith(GetNode(), _camera);
}

void BillboardBeh::OnUpdate() {
    if (updateEachFrame) {
        DoBillboardStuff();
    }
}

void WorldSpaceBillboard::OnUpdate() {
    AlignWith(GetNode(), camera);
}

void LevelBeh::KeepLevel() {
    const SceneNode* parent = GetNode().GetParent();
    // Without a parent the node flattens its own direction.
    GetNode().LookAlong(Flattened(parent ? parent->GetForward() : GetNode().GetForward()));
}

} // namespace tide
