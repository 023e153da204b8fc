/*
 * Keeps one list of components for each step and calls them in node order. Add enters a component
 * in the list of each step it wants, and Walk calls the entries that still want it. Components
 * that lose interest or vanish stay listed until Tidy drops them at the start of a later walk. Run
 * empties the start list before it walks the step itself.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace tide {

namespace {

RunLocal<Scheduler> scheduler;

std::uint8_t BitOf(Scheduler::Step step) {
    return static_cast<std::uint8_t>(1 << static_cast<int>(step));
}

} // namespace

Scheduler& Scheduler::Get() {
    return *scheduler;
}

void Scheduler::Add(Component& component) {
    for (const Step step : {Step::Start, Step::Update, Step::LateUpdate, Step::PhysicsStep}) {
        // The bit records that the component is in the list. One that is disabled and enabled
        // again before the next tidying is still listed, and must not be entered twice.
        if (Wants(component, step) && !(component._scheduledSteps & BitOf(step))) {
            component._scheduledSteps |= BitOf(step);
            GetList(step).components.emplace_back(component);
            GetList(step).isUntidy = true;
        }
    }
}

void Scheduler::Skip(Component& component, Step step) {
    component._skippedSteps |= BitOf(step);
}

void Scheduler::InvalidateOrder() {
    for (List& list : _lists) {
        list.isUntidy = true;
    }
}

void Scheduler::RunStarts() {
    // A walk leaves the components it started in the list, marked untidy. The next pass removes
    // them and starts those that joined meanwhile, until nothing is left.
    while (!GetList(Step::Start).components.empty()) {
        Walk(Step::Start);
    }
}

void Scheduler::Run(Step step) {
    RunStarts();
    Walk(step);
}

bool Scheduler::Wants(const Component& component, Step step) {
    return component._isRunning && !(component._skippedSteps & BitOf(step));
}

bool Scheduler::Precedes(const Ref<Component>& a, const Ref<Component>& b) {
    const Component& first = *a;
    const Component& second = *b;
    return first._node == second._node ? first._order < second._order : first._node->Precedes(*second._node);
}

void Scheduler::Call(Component& component, Step step) {
    static constexpr std::array<void (Component::*)(), STEP_COUNT> CALLBACKS{
        &Component::OnStart, &Component::OnUpdate, &Component::OnLateUpdate, &Component::OnPhysicsStep};

    // The start is marked as done before its callback runs, so enabling the component again inside
    // it cannot start it twice. A component whose start is still due gets no other step yet.
    if (step == Step::Start) {
        Skip(component, step);
    } else if (Wants(component, Step::Start)) {
        return;
    }
    component.RunGuarded(CALLBACKS[static_cast<std::size_t>(step)]);
}

void Scheduler::Tidy(Step step) {
    List& list = GetList(step);
    // Empty references must go before the sort, because Precedes dereferences both sides. Clearing
    // the bit lets Add list the component again.
    std::erase_if(list.components, [step](const Ref<Component>& component) {
        if (component && !Wants(*component, step)) {
            component->_scheduledSteps &= static_cast<std::uint8_t>(~BitOf(step));
            return true;
        }
        return !component;
    });

    // Usually only a few newcomers at the end are out of place.
    const auto firstStray = std::ranges::is_sorted_until(list.components, &Precedes);
    std::sort(firstStray, list.components.end(), &Precedes);
    std::ranges::inplace_merge(list.components, firstStray, &Precedes);
    list.isUntidy = false;
}

void Scheduler::Walk(Step step) {
    List& list = GetList(step);
    if (list.isUntidy) {
        Tidy(step);
    }

    // Components that are enabled during the walk join at the end, and wait for the next one.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        // Reached by index, since a callback may add to this very list and move its storage.
        Component* component = list.components[i].Get();
        if (component && Wants(*component, step)) {
            Call(*component, step);
        }
        // Asked again after the call, because the callback may have disabled or destroyed the
        // component.
        list.isUntidy |= !component || !Wants(*component, step);
    }
}

} // namespace tide
