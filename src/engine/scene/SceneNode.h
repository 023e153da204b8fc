#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tide {

class Component;
class Scene;

enum class Search { ActiveOnly, IncludeInactive };

/// Which pose a node keeps when it changes parent.
enum class KeepPose { World, Local };

/// A named place in a scene, with a pose, ordered children and components. A node owns both.
///
/// While a scene or template is being built its nodes are dormant: components can be added and wired in any
/// order, and nothing is called until the whole is injected and brought to life.
class SceneNode final : public Object {
public:
    /// A new, active root node of the current scene.
    static SceneNode& Create(std::string name);

    ~SceneNode() override;

    /// Disables and destroys the subtree at once. Its memory lasts until the end of the frame.
    void Destroy();

    /// Moves this node, with its children, out of its scene, to survive every load.
    void KeepAcrossLoads();

    // Identity

    [[nodiscard]] const std::string& GetName() const { return _name; }
    SceneNode& SetName(std::string name);
    /// The names from the root down to this node, joined by "/".
    [[nodiscard]] std::string GetPath() const;
    [[nodiscard]] const std::string& GetTag() const { return _tag; }
    SceneNode& SetTag(std::string tag);
    /// A new child starts on its parent's layer.
    [[nodiscard]] int GetLayer() const { return _layer; }
    SceneNode& SetLayer(int layer);
    SceneNode& SetLayer(std::string_view name);
    SceneNode& SetLayerRecursively(int layer);
    /// The template whose root this node is; empty for any other node.
    [[nodiscard]] const std::string& GetTemplateName() const { return _templateName; }
    /// Null once the node is destroyed.
    [[nodiscard]] Scene* GetScene() const;

    // Activity

    /// Runs create, enable and disable through the subtree at once. Legal inside any callback.
    SceneNode& SetActive(bool active);
    [[nodiscard]] bool IsActiveSelf() const { return _isActiveSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    // Hierarchy

    SceneNode& AddChild(std::string name, Vec3 localPosition = {});
    /// Null for a root node.
    [[nodiscard]] SceneNode* GetParent() const;
    /// Makes the node the last child of `parent`, or a root of its scene when that is null, and runs whatever
    /// create, enable or disable follows. Giving a node the parent it has changes nothing.
    void SetParent(SceneNode* parent, KeepPose keep = KeepPose::World);
    [[nodiscard]] int GetChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] SceneNode& GetChild(int index) const {
        return *_children.at(static_cast<std::size_t>(index));
    }
    /// A copy of the list, safe to walk while children come and go.
    [[nodiscard]] std::vector<SceneNode*> GetChildren() const;
    [[nodiscard]] int GetSiblingIndex() const;
    /// An index past the end makes the node the last child.
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    [[nodiscard]] bool IsWithin(const SceneNode& ancestor) const;
    /// True when a depth-first walk meets this node before `other`.
    [[nodiscard]] bool Precedes(const SceneNode& other) const;
    /// The node at a path of names below this one, such as "Arm/Hand"; active or not.
    [[nodiscard]] SceneNode* Find(std::string_view path) const;
    /// The first node of that name at any depth below this one; active or not.
    [[nodiscard]] SceneNode* FindDescendant(std::string_view name) const;

    // Pose, relative to the parent

    [[nodiscard]] Vec3 GetLocalPosition() const { return _localPosition; }
    [[nodiscard]] Quat GetLocalRotation() const { return _localRotation; }
    [[nodiscard]] Vec3 GetLocalScale() const { return _localScale; }
    [[nodiscard]] Vec3 GetLocalEuler() const { return ToEuler(_localRotation); }
    SceneNode& SetLocalPosition(Vec3 position);
    SceneNode& SetLocalRotation(Quat rotation);
    SceneNode& SetLocalScale(Vec3 scale);
    SceneNode& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    SceneNode& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }

    // Pose, in the world

    [[nodiscard]] const Mat4& GetWorldMatrix() const;
    [[nodiscard]] Vec3 GetPosition() const;
    [[nodiscard]] Quat GetRotation() const;
    [[nodiscard]] Vec3 GetEuler() const { return ToEuler(GetRotation()); }
    /// The product of the scales from the root down, ignoring skew.
    [[nodiscard]] Vec3 GetWorldScale() const;
    [[nodiscard]] Vec3 GetForward() const { return GetRotation() * axis::FORWARD; }
    [[nodiscard]] Vec3 GetRight() const { return GetRotation() * axis::RIGHT; }
    [[nodiscard]] Vec3 GetUp() const { return GetRotation() * axis::UP; }
    SceneNode& SetPosition(Vec3 position);
    SceneNode& SetRotation(Quat rotation);
    SceneNode& SetEuler(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    /// Both keep the rotation when the direction is zero.
    SceneNode& LookAlong(Vec3 direction, Vec3 up = axis::UP);
    SceneNode& LookAt(Vec3 point, Vec3 up = axis::UP) { return LookAlong(point - GetPosition(), up); }
    [[nodiscard]] Vec3 TransformPoint(Vec3 localPoint) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    /// Differs from the last answer whenever the world pose has changed since then.
    [[nodiscard]] std::uint32_t GetPoseVersion() const;

    // Components. Look-ups take a class or an interface and go in hierarchy order.

    /// On a live, active node the component is created and enabled before this returns, and is not injected;
    /// `Container::AddComponent` injects it first.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component, nullptr);
        return *component;
    }

    template <class T> T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    template <class T> [[nodiscard]] T* GetComponent() const { return static_cast<T*>(FindOwn(&CastTo<T>)); }

    /// On this node or the nearest ancestor, active or not.
    template <class T> [[nodiscard]] T* GetComponentInParent() const {
        return static_cast<T*>(FindAbove(&CastTo<T>));
    }

    /// On this node, active or not, or else on a descendant. `ActiveOnly` skips children that are switched
    /// off.
    template <class T> [[nodiscard]] T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if constexpr (IsIndexed<T>) {
            return static_cast<T*>(FindIndexedBelow(typeid(T), search));
        }
        return static_cast<T*>(FindBelow(&CastTo<T>, search));
    }

    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(&CollectInto<T>, &found);
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        if constexpr (IsIndexed<T>) {
            for (Component* component : CollectIndexedBelow(typeid(T), search)) {
                found.push_back(static_cast<T*>(component));
            }
            return found;
        }
        CollectBelow(&CollectInto<T>, &found, search);
        return found;
    }

private:
    friend class Component;
    friend class Container;
    friend class Context;
    friend class SceneGraph;
    friend class Template;

    /// Every component held by a node is listed by its own class. A search for a final class, which no other
    /// class derives from, takes those of the list that a walk of the nodes below would come to, in the
    /// walk's order, and walks no nodes.
    template <class T> static constexpr bool IsIndexed = std::is_final_v<T>&& std::is_base_of_v<Component, T>;
    static void Index(Component& component);
    static void Unindex(Component& component);
    [[nodiscard]] Component* FindIndexedBelow(const std::type_info& type, Search search) const;
    [[nodiscard]] std::vector<Component*> CollectIndexedBelow(const std::type_info& type,
                                                              Search search) const;
    /// Whether a walk from this node would come to the component.
    [[nodiscard]] bool IsBelow(const Component& component, Search search) const;
    /// Whether a walk of the nodes comes to the first before the second.
    [[nodiscard]] static bool IsWalkedBefore(const Component* first, const Component* second);

    using Cast = void* (*)(Component*);
    using Collect = void (*)(Component*, void* list);

    template <class T> static void* CastTo(Component* component) { return dynamic_cast<T*>(component); }
    template <class T> static void CollectInto(Component* component, void* list) {
        if (T* match = dynamic_cast<T*>(component)) {
            static_cast<std::vector<T*>*>(list)->push_back(match);
        }
    }

    explicit SceneNode(std::string name);

    void* FindOwn(Cast cast) const;
    void* FindAbove(Cast cast) const;
    void* FindBelow(Cast cast, Search search) const;
    void CollectOwn(Collect collect, void* list) const;
    void CollectBelow(Collect collect, void* list, Search search) const;

    void Adopt(Component* component, class Container* container);
    void Discard(Component& component);

    void Attach(std::unique_ptr<SceneNode> child);
    std::unique_ptr<SceneNode> Detach();
    [[nodiscard]] bool CanMoveUnder(const SceneNode& parent) const;
    void SetDormant(bool dormant);
    void RefreshActivity();
    void UpdateActivityFlags(std::vector<Component*>& affected);
    void Notify(void (Component::*notice)());
    void NotifySubtree(void (Component::*notice)());

    void RunDestroyCallbacks();
    void RetireSubtree();

    void InvalidatePose();
    void SetWorldScale(Vec3 scale);
    void UpdatePose() const;

    std::string _name;
    std::string _tag;
    std::string _templateName;
    int _layer = 0;

    SceneNode* _parent = nullptr; ///< For a root, its scene's hidden holder.
    Scene* _heldScene = nullptr;  ///< Set on such a holder only.
    std::vector<std::unique_ptr<SceneNode>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::uint64_t _order = 0; ///< Rises along the siblings.

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isPoseStale = true;
    bool _hasPoseWatchers = false;

    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    std::uint8_t _dormancy = 0; ///< Counts the reasons to wait: being built, a context that has yet to run.
    bool _isBeingDestroyed = false;
};

} // namespace tide
