#include "engine/scene/Component.h"
#include "engine/scene/SceneNode.h"

// The world pose is worked out when someone reads it. A stale node has only stale descendants, so marking a
// subtree stops at the first node that is stale already.

namespace tide {

namespace {

/// Divides by each axis of a scale; a flattened axis gives 0.
Vec3 Unscaled(Vec3 vector, Vec3 scale) {
    const auto divide = [](float value, float factor) { return factor == 0 ? 0 : value / factor; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

} // namespace

SceneNode& SceneNode::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) {
        InvalidatePose();
    }
    return *this;
}

SceneNode& SceneNode::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) {
        InvalidatePose();
    }
    return *this;
}

SceneNode& SceneNode::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) {
        InvalidatePose();
    }
    return *this;
}

const Mat4& SceneNode::GetWorldMatrix() const {
    UpdatePose();
    return _worldMatrix;
}

Vec3 SceneNode::GetPosition() const {
    return Vec3(GetWorldMatrix()[3]);
}

Quat SceneNode::GetRotation() const {
    UpdatePose();
    return _worldRotation;
}

Vec3 SceneNode::GetWorldScale() const {
    return _parent ? _parent->GetWorldScale() * _localScale : _localScale;
}

SceneNode& SceneNode::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

SceneNode& SceneNode::SetRotation(Quat rotation) {
    return SetLocalRotation(glm::normalize(_parent ? Inverse(_parent->GetRotation()) * rotation : rotation));
}

void SceneNode::SetWorldScale(Vec3 scale) {
    // Under a parent scaled to nothing no local scale would do, so the node keeps the one it has.
    const Vec3 above = _parent->GetWorldScale();
    if (scale != Vec3() && above.x * above.y * above.z != 0) {
        SetLocalScale(scale / above);
    }
}

SceneNode& SceneNode::LookAlong(Vec3 direction, Vec3 up) {
    return Normalized(direction) == Vec3() ? *this : SetRotation(LookRotation(direction, up));
}

Vec3 SceneNode::TransformPoint(Vec3 localPoint) const {
    return tide::TransformPoint(GetWorldMatrix(), localPoint);
}

Vec3 SceneNode::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = GetParent() ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    return Unscaled(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t SceneNode::GetPoseVersion() const {
    UpdatePose();
    return _poseVersion;
}

void SceneNode::InvalidatePose() {
    if (std::exchange(_isPoseStale, true)) {
        return;
    }
    for (const auto& child : _children) {
        child->InvalidatePose();
    }
    if (_hasPoseWatchers) {
        Notify(&Component::OnPoseChanged);
    }
}

void SceneNode::UpdatePose() const {
    if (!std::exchange(_isPoseStale, false)) {
        return;
    }
    _worldMatrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (const SceneNode* parent = GetParent()) {
        _worldMatrix = parent->GetWorldMatrix() * _worldMatrix;
        _worldRotation = parent->_worldRotation * _worldRotation;
    }
    ++_poseVersion;
}

} // namespace tide
