#pragma once

#include "engine/base/Callback.h"

#include <functional>

namespace tide {

/// A stored yes/no question that belongs to an `Object`, as a `Callback` does.
///
///     Predicate<> isDone{this, &Cooldown::HasElapsed};
///     Predicate<int> isEven = [](int number) { return number % 2 == 0; };   // captures nothing: no owner
template <class... Args> class Predicate {
public:
    Predicate() = default;
    Predicate(std::nullptr_t) {}

    template <class Owner, class Function>
    Predicate(Owner* owner, Function function)
        : _ask(owner, [owner, function](bool& answer, Args... args) {
              if constexpr (std::is_member_function_pointer_v<Function>) {
                  answer = (owner->*function)(args...);
              } else {
                  answer = std::invoke(function, args...);
              }
          }) {}

    template <class Function>
    requires std::is_empty_v<Function> && std::is_invocable_r_v<bool, const Function&, Args...>
    Predicate(Function function)
        : _ask(Question::ForRun([function](bool& answer, Args... args) { answer = function(args...); })) {}

    /// True when a question was given, even if its owner has since been destroyed.
    [[nodiscard]] bool IsSet() const { return _ask.GetBody() != nullptr; }

    /// The answer; false when there is no question or its owner is gone.
    bool operator()(Args... args) const {
        bool answer = false;
        _ask(answer, args...);
        return answer;
    }

private:
    using Question = Callback<bool&, Args...>;

    Question _ask;
};

} // namespace tide
