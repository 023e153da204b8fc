#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <vector>

namespace tide {

class Component;

/// Keeps, for each per-frame callback, the running components that have a use for it, in hierarchy order.
class Scheduler {
public:
    enum class Step { Start, Update, LateUpdate, PhysicsStep };

    static Scheduler& Get();

    /// The component has just been enabled.
    void Add(Component& component);
    /// The component is never again called for this step.
    static void Skip(Component& component, Step step);
    /// Nodes have changed places.
    void InvalidateOrder();

    /// Starts every component that waits for it, those enabled meanwhile too.
    void RunStarts();
    /// Runs the starts, then the step.
    void Run(Step step);

private:
    struct List {
        std::vector<Ref<Component>> components;
        bool isUntidy = false; ///< It may be out of order, or hold components that need no call.
    };

    static constexpr std::size_t STEP_COUNT = 4;

    [[nodiscard]] static bool Wants(const Component& component, Step step);
    [[nodiscard]] static bool Precedes(const Ref<Component>& a, const Ref<Component>& b);
    static void Call(Component& component, Step step);

    List& GetList(Step step) { return _lists[static_cast<std::size_t>(step)]; }
    void Tidy(Step step);
    void Walk(Step step);

    std::array<List, STEP_COUNT> _lists;
};

} // namespace tide
