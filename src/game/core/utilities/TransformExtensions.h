#pragma once

#include "engine/scene/Component.h"

#include <type_traits>
#include <vector>

namespace tide {

/// Rebuilds a container of views from a list of data.
///
///     TransformExtensions::Fill(*grid, slots, [&](const auto& slot) -> auto& { return _views->Create(slot);
///     });
class TransformExtensions {
public:
    static void DestroyChildren(SceneNode& parent);

    /// Empties a container, last child first: pooled views go back to their pools, the rest are destroyed.
    static void RemoveChildren(SceneNode& container);

    /// Makes every child a root of its scene, last child first, and returns them in that order.
    static std::vector<SceneNode*> UnparentChildren(SceneNode* parent);

    /// Puts the view that `factory` makes of `item` last in the container, with its pose reset. The factory
    /// returns a component by reference, or by a pointer that may be null. A null item gets no view.
    template <class Item, class Factory>
    static void CreateAndAdd(SceneNode& container, const Item& item, Factory&& factory) {
        if constexpr (std::is_pointer_v<Item> || requires { item.operator->(); }) {
            if (!item) {
                return;
            }
        }
        Add(container, factory(item));
    }

    template <class Items, class Factory>
    static void Fill(SceneNode& container, const Items& items, Factory&& factory) {
        RemoveChildren(container);
        for (const auto& item : items) {
            CreateAndAdd(container, item, factory);
        }
    }

private:
    static void Add(SceneNode& container, const Component& view);
    static void Add(SceneNode& container, const Component* view);
};

} // namespace tide
