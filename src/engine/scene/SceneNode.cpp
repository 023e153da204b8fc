/*
 * Keeps the tree of nodes and the components on them. A node lives in its parent's child list, so
 * every move or removal goes through Detach, which hands out the ownership, to Attach or to the
 * scene graph's Bury. Switching, waking and moving a node all end in RefreshActivity, which
 * settles the flags of the subtree first and calls components afterwards. Searches either walk the
 * nodes with a cast function or, for final classes, filter a program-wide index of components, and
 * both give results in the same depth-first order.
 */
#include "engine/scene/SceneNode.h"

#include "engine/base/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace tide {

namespace {

/// Takes `item` out of a list of owners.
template <class T> std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // The item must be in the list, because the place found is used unchecked. Erasing keeps the
    // order of the rest, on which the rising `_order` values rely.
    const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owned = std::move(*place);
    list.erase(place);
    return owned;
}

/// The components held by nodes, by their own class. Never freed, so that nodes destroyed as the program
/// ends can still leave it.
std::unordered_map<std::type_index, std::vector<Component*>>& GetIndex() {
    static auto* index = new std::unordered_map<std::type_index, std::vector<Component*>>();
    return *index;
}

// A snapshot to loop over while callbacks add to or remove from the real list.
template <class T> std::vector<T*> PointersTo(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<T*> pointers(list.size());
    std::ranges::transform(list, pointers.begin(), &std::unique_ptr<T>::get);
    return pointers;
}

} // namespace

// Life and death

SceneNode::SceneNode(std::string name) : _name(std::move(name)) {}

SceneNode::~SceneNode() {
    // Destructors of components may still ask for their node.
    _children.clear();
    // The last component added goes first. Unindex comes before the deletion because it reads the
    // class from the living object, and Extract takes the component out of the list before its
    // destructor runs.
    while (!_components.empty()) {
        Unindex(*_components.back());
        Extract(_components, *_components.back()).reset();
    }
}

SceneNode& SceneNode::Create(std::string name) {
    return Scenes::GetCurrent().AddRoot(std::move(name));
}

void SceneNode::Destroy() {
    // A destroy callback that calls Destroy again on this node, or on a descendant already
    // reached, returns here.
    if (std::exchange(_isBeingDestroyed, true)) {
        return;
    }
    // One more reason to be dormant switches off the whole subtree, so components leave their
    // active state before the destroy callbacks run. Detaching comes last, so those callbacks
    // still find the node in its place.
    SetDormant(true);
    RunDestroyCallbacks();
    RetireSubtree();
    SceneGraph::Get().Bury(Detach());
}

// Calls a node's components before its children. A child is marked only when its turn comes, so
// until then a callback can still move it elsewhere; afterwards CanMoveUnder refuses.
void SceneNode::RunDestroyCallbacks() {
    _isBeingDestroyed = true;
    for (Component* component : PointersTo(_components)) {
        component->RunDestroyCallback();
    }

    // A callback may have rescued a child, typically by giving it back to its pool.
    for (SceneNode* child : GetChildren()) {
        // The list is a copy, so a child that was moved away is still in it and is told apart by
        // its parent.
        if (child->_parent == this) {
            child->RunDestroyCallbacks();
        }
    }
}

// Walks the lists as they are now, so it also marks nodes that a callback added too late for the
// copies made in RunDestroyCallbacks.
void SceneNode::RetireSubtree() {
    _isBeingDestroyed = true;
    Retire();
    for (const auto& component : _components) {
        component->_isBeingDestroyed = true;
        component->Retire();
    }
    for (const auto& child : _children) {
        child->RetireSubtree();
    }
}

void SceneNode::KeepAcrossLoads() {
    // The default KeepPose applies, so the node stays where it is in the world while becoming a
    // root of the kept scene.
    SetParent(&SceneGraph::Get().GetKept().GetHolder());
}

// Identity

SceneNode& SceneNode::SetName(std::string name) {
    _name = std::move(name);
    return *this;
}

std::string SceneNode::GetPath() const {
    const SceneNode* parent = GetParent();
    // GetParent hides the scene's holder, so the recursion ends at the root: Hand below Arm below
    // a root Body gives "Body/Arm/Hand".
    return parent ? parent->GetPath() + "/" + _name : _name;
}

SceneNode& SceneNode::SetTag(std::string tag) {
    _tag = std::move(tag);
    return *this;
}

SceneNode& SceneNode::SetLayer(int layer) {
    // Valid layers run from 0 to LAYER_COUNT - 1. Any other is logged and leaves the old one, and
    // setting the same layer again sends no notice.
    if (layer < 0 || layer >= LAYER_COUNT) {
        Log::Error("{}: there is no layer {}", GetPath(), layer);
    } else if (std::exchange(_layer, layer) != layer) {
        Notify(&Component::OnLayerChanged);
    }
    return *this;
}

SceneNode& SceneNode::SetLayer(std::string_view name) {
    const int layer = Layers::Find(name);
    if (layer < 0) {
        Log::Error("{}: there is no layer named \"{}\"", GetPath(), name);
        return *this;
    }
    return SetLayer(layer);
}

SceneNode& SceneNode::SetLayerRecursively(int layer) {
    // Children go first, so when this node's components hear of the change the nodes below have
    // already been given the layer.
    for (const auto& child : _children) {
        child->SetLayerRecursively(layer);
    }
    return SetLayer(layer);
}

Scene* SceneNode::GetScene() const {
    if (IsDestroyed()) {
        return nullptr;
    }
    // Climbs to the holder, the one node that knows its scene. A chain that ends without a holder
    // gives null.
    return _heldScene || !_parent ? _heldScene : _parent->GetScene();
}

// Activity

SceneNode& SceneNode::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) {
        // The parent is told even when it is inactive itself and the refresh below changes
        // nothing.
        if (_parent) {
            _parent->Notify(&Component::OnChildrenChanged);
        }
        RefreshActivity();
    }
    return *this;
}

void SceneNode::SetDormant(bool dormant) {
    // Calls must come in pairs. With two reasons to wait, the first release takes the count from 2
    // to 1 and the node sleeps on; the second takes it to 0 and may wake it. One release too many
    // would wrap the unsigned count to 255.
    _dormancy += dormant ? 1 : -1;
    RefreshActivity();
}

void SceneNode::RefreshActivity() {
    std::vector<Component*> affected;
    // All flags in the subtree are settled before the first callback, so no callback sees a
    // half-updated tree.
    UpdateActivityFlags(affected);

    // Whatever was active at this moment is created, even if a callback on the way switches it off again.
    const bool isWaking = _isActiveInHierarchy;
    for (Component* component : affected) {
        // A node that an earlier callback destroyed is no longer created, though its components
        // are still synced.
        if (isWaking && !component->_node->_isBeingDestroyed) {
            component->RunCreateCallback();
        }
        component->SyncLifeCycle();
    }
}

void SceneNode::UpdateActivityFlags(std::vector<Component*>& affected) {
    // A node without a parent comes out inactive, whatever its own switch says.
    const bool isActive = _isActiveSelf && _dormancy == 0 && _parent && _parent->_isActiveInHierarchy;
    // Descendants depend on this flag and on their own state, so if it stays the same nothing
    // below can change. Switching off a parent thus passes over a child that was off already, and
    // its components are not listed.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->UpdateActivityFlags(affected);
    }
}

// Hierarchy

SceneNode& SceneNode::AddChild(std::string name, Vec3 localPosition) {
    // The constructor is private, which rules out std::make_unique.
    auto* child = new SceneNode(std::move(name));
    child->_localPosition = localPosition;
    child->_layer = _layer;
    // The flag is copied without a refresh, as a new node has no components to call. It is set
    // before Attach, whose notice lets the parent's components see the child.
    child->_isActiveInHierarchy = _isActiveInHierarchy;
    Attach(std::unique_ptr<SceneNode>(child));
    return *child;
}

SceneNode* SceneNode::GetParent() const {
    return _parent && !_parent->_heldScene ? _parent : nullptr;
}

void SceneNode::SetParent(SceneNode* parent, KeepPose keep) {
    // Null means a root of the node's own scene. A node that is in no scene stays where it is.
    if (!parent && GetScene()) {
        parent = &GetScene()->GetHolder();
    }
    if (!parent || !CanMoveUnder(*parent)) {
        return;
    }

    // Read before the move, because the world pose is derived from the chain of parents.
    const Vec3 position = GetPosition();
    const Quat rotation = GetRotation();
    const Vec3 scale = GetWorldScale();
    parent->Attach(Detach());
    // The local pose is unchanged but now means another place in the world, for the descendants
    // too.
    InvalidatePose();
    if (keep == KeepPose::World) {
        SetPosition(position).SetRotation(rotation).SetWorldScale(scale);
    }

    // The walking order of the moved components has changed. They hear of their new parent first,
    // and only then does the refresh create, enable or disable them.
    Scheduler::Get().InvalidateOrder();
    NotifySubtree(&Component::OnParentChanged);
    RefreshActivity();
}

bool SceneNode::CanMoveUnder(const SceneNode& parent) const {
    // IsWithin counts the node itself, so moving a node under itself throws too. The refusals
    // below are silent.
    if (parent.IsWithin(*this)) {
        throw std::logic_error(GetPath() + " cannot become its own descendant");
    }
    return &parent != _parent && !_isBeingDestroyed && !parent._isBeingDestroyed;
}

void SceneNode::Attach(std::unique_ptr<SceneNode> child) {
    child->_parent = this;
    // Orders need only rise, not be without gaps: when the middle one of 0, 1, 2 leaves, the next
    // child gets 3.
    child->_order = _children.empty() ? 0 : _children.back()->_order + 1;
    _children.push_back(std::move(child));
    Notify(&Component::OnChildrenChanged);
}

std::unique_ptr<SceneNode> SceneNode::Detach() {
    // The node must have a parent. While the old parent's components are notified the node belongs
    // to nobody, and the caller must keep the result or the subtree is freed.
    SceneNode& parent = *std::exchange(_parent, nullptr);
    std::unique_ptr<SceneNode> self = Extract(parent._children, *this);
    parent.Notify(&Component::OnChildrenChanged);
    return self;
}

std::vector<SceneNode*> SceneNode::GetChildren() const {
    return PointersTo(_children);
}

int SceneNode::GetSiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    // Counted from the list, since `_order` may have gaps.
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneNode>::get) -
                            siblings.begin());
}

void SceneNode::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    std::unique_ptr<SceneNode> self = Extract(siblings, *this);
    // The node is already out of the list, so the count is one lower: of three siblings two
    // remain, and an index of 5 is clamped to 2, the end. A negative index becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->GetChildCount()), std::move(self));
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        // An insertion in the middle breaks the rising order, so all siblings are numbered anew
        // from 0.
        siblings[i]->_order = i;
    }
    Scheduler::Get().InvalidateOrder();
    _parent->Notify(&Component::OnChildrenChanged);
}

bool SceneNode::IsWithin(const SceneNode& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

bool SceneNode::Precedes(const SceneNode& other) const {
    const auto depthOf = [](const SceneNode* node) {
        int depth = 0;
        for (; node->_parent; node = node->_parent) {
            ++depth;
        }
        return depth;
    };

    const SceneNode* mine = this;
    const SceneNode* theirs = &other;
    // The deeper node is lifted to the level of the other: at depths 4 and 2 the difference is 2,
    // and `mine` climbs two parents.
    const int extraDepth = depthOf(mine) - depthOf(theirs);
    for (int i = 0; i < std::abs(extraDepth); ++i) {
        const SceneNode*& deeper = extraDepth > 0 ? mine : theirs;
        deeper = deeper->_parent;
    }
    if (mine == theirs) {
        // Meeting here means that one node is an ancestor of the other, or the same. The ancestor
        // comes first, so the answer is true only if this node was the shallower one.
        return extraDepth < 0;
    }
    // Both climb in step until they are siblings, whose orders decide.
    while (mine->_parent != theirs->_parent) {
        mine = mine->_parent;
        theirs = theirs->_parent;
    }
    return mine->_order < theirs->_order;
}

SceneNode* SceneNode::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) {
            continue;
        }
        // Siblings may share a name. If the first "Arm" has no "Hand", the search for "Arm/Hand"
        // goes on with the next "Arm".
        if (SceneNode* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

SceneNode* SceneNode::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        // Depth comes first: a match deep below the first child wins over the second child itself.
        if (SceneNode* found = child->_name == name ? child.get() : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

// Components

void SceneNode::Adopt(Component* component, Container* container) {
    // The node takes ownership. Its pointer and the index entry are in place before injection, and
    // injection precedes SyncLifeCycle, so a component given a container has been injected by the
    // time it is brought to life.
    component->_node = this;
    component->_order = _components.empty() ? 0 : _components.back()->_order + 1;
    _components.emplace_back(component);
    Index(*component);
    if (container) {
        container->Inject(*component);
    }
    component->SyncLifeCycle();
}

void SceneNode::Discard(Component& component) {
    // Leaves the index at once, so that searches no longer find a component that is about to be
    // buried.
    Unindex(component);
    SceneGraph::Get().Bury(Extract(_components, component));
}

bool SceneNode::IsWalkedBefore(const Component* first, const Component* second) {
    return first->_node == second->_node ? first->_order < second->_order
                                         : first->_node->Precedes(*second->_node);
}

Component* SceneNode::FindIndexedBelow(const std::type_info& type, Search search) const {
    Component* first = nullptr;
    // Keeps the earliest match in a single pass, which spares the sort. A class not seen before
    // gets an empty list and the result is null.
    for (Component* component : GetIndex()[type]) {
        if (IsBelow(*component, search) && (!first || IsWalkedBefore(component, first))) {
            first = component;
        }
    }
    return first;
}

std::vector<Component*> SceneNode::CollectIndexedBelow(const std::type_info& type, Search search) const {
    std::vector<Component*> found;
    std::ranges::copy_if(GetIndex()[type], std::back_inserter(found),
                         [&](const Component* component) { return IsBelow(*component, search); });
    // The index is in no useful order, because Unindex fills gaps from the end.
    std::ranges::sort(found, IsWalkedBefore);
    return found;
}

void SceneNode::Index(Component& component) {
    // On a reference to a polymorphic object typeid gives the actual class, so the component is
    // listed under that and not under its bases.
    GetIndex()[typeid(component)].push_back(&component);
}

// Moves the last entry into the gap instead of shifting the rest: A, B, C, D without B becomes A,
// D, C. A component that is not listed is left alone.
void SceneNode::Unindex(Component& component) {
    std::vector<Component*>& made = GetIndex()[typeid(component)];
    const auto place = std::ranges::find(made, &component);
    if (place == made.end()) {
        return;
    }
    *place = made.back();
    made.pop_back();
}

bool SceneNode::IsBelow(const Component& component, Search search) const {
    // Climbs from the component; running out of parents means it lies outside this subtree. The
    // switch of this node itself is not tested, which matches FindBelow.
    for (const SceneNode* node = component._node; node != this; node = node->_parent) {
        if (!node || (search == Search::ActiveOnly && !node->_isActiveSelf)) {
            return false;
        }
    }
    return true;
}

void SceneNode::Notify(void (Component::*notice)()) {
    // The size and the flag are read anew at each step: components added by a notice are reached
    // too, and the loop stops once the node is being destroyed.
    for (std::size_t i = 0; i < _components.size() && !_isBeingDestroyed; ++i) {
        _components[i]->RunGuarded(notice);
    }
}

void SceneNode::NotifySubtree(void (Component::*notice)()) {
    Notify(notice);
    for (const auto& child : _children) {
        child->NotifySubtree(notice);
    }
}

// The result points to the type that the cast function aims at, so the caller must turn it back
// into exactly that type.
void* SceneNode::FindOwn(Cast cast) const {
    for (const auto& component : _components) {
        if (void* match = cast(component.get())) {
            return match;
        }
    }
    return nullptr;
}

void* SceneNode::FindAbove(Cast cast) const {
    void* match = FindOwn(cast);
    return match || !_parent ? match : _parent->FindAbove(cast);
}

void* SceneNode::FindBelow(Cast cast, Search search) const {
    void* match = FindOwn(cast);
    for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
        // Skipping a child skips everything below it, even nodes whose own switch is on.
        if ((*child)->_isActiveSelf || search == Search::IncludeInactive) {
            match = (*child)->FindBelow(cast, search);
        }
    }
    return match;
}

void SceneNode::CollectOwn(Collect collect, void* list) const {
    for (const auto& component : _components) {
        collect(component.get(), list);
    }
}

// The list is a std::vector<T*> passed untyped; `collect` must be made for the same T. Visits
// nodes in the order of FindBelow.
void SceneNode::CollectBelow(Collect collect, void* list, Search search) const {
    CollectOwn(collect, list);
    for (const auto& child : _children) {
        if (child->_isActiveSelf || search == Search::IncludeInactive) {
            child->CollectBelow(collect, list, search);
        }
    }
}

} // namespace tide
