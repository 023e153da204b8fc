/*
 * Empties and refills scene containers. Removal and unparenting walk a reversed copy of the child
 * list, so changing the tree does not disturb the walk. Fill in the header calls RemoveChildren
 * first, then Add for each view it gets.
 */
#include "game/core/utilities/TransformExtensions.h"

#include "engine/base/Disposable.h"

#include <algorithm>

namespace tide {

namespace {

std::vector<SceneNode*> ChildrenLastFirst(const SceneNode& parent) {
    std::vector<SceneNode*> children = parent.GetChildren();
    std::ranges::reverse(children);
    return children;
}

} // namespace

void TransformExtensions::DestroyChildren(SceneNode& parent) {
    for (SceneNode* child : parent.GetChildren()) {
        child->Destroy();
    }
}

void TransformExtensions::RemoveChildren(SceneNode& container) {
    for (SceneNode* child : ChildrenLastFirst(container)) {
        // Inactive views are included, so hidden ones are released as well.
        for (IDisposable* view : child->GetComponentsInChildren<IDisposable>(Search::IncludeInactive)) {
            view->Dispose();
        }
        // Only a component on the child itself spares it; a plain wrapper around disposable views
        // is destroyed after they are disposed.
        if (!child->GetComponent<IDisposable>()) {
            child->Destroy();
        }
    }
}

std::vector<SceneNode*> TransformExtensions::UnparentChildren(SceneNode* parent) {
    if (!parent) {
        return {};
    }
    const std::vector<SceneNode*> children = ChildrenLastFirst(*parent);
    for (SceneNode* child : children) {
        child->SetParent(nullptr);
    }
    return children;
}

void TransformExtensions::Add(SceneNode& container, const Component& view) {
    SceneNode& node = view.GetNode();
    node.SetParent(&container, KeepPose::Local);
    // The pose is relative to the new parent, and clears whatever an earlier use left.
    node.SetLocalPosition({}).SetLocalScale(1).SetLocalRotation({});
}

void TransformExtensions::Add(SceneNode& container, const Component* view) {
    if (view) {
        Add(container, *view);
    }
}

} // namespace tide
