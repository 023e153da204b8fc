#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>

namespace tide {

/// `co_await NextFrame{}` resumes after the next frame's updates.
struct NextFrame {};

/// `co_await WaitSeconds{2}` resumes in the first later frame by which that much game time has passed.
struct WaitSeconds {
    float seconds = 0;
};

/// A coroutine that a component runs over several frames; see `Component::StartRoutine`.
///
///     Routine Door::Slam() {
///         co_await WaitSeconds{0.5f};
///         Close();
///     }
///
/// Write it as a method that takes its arguments by value: a lambda's captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return await_transform(WaitSeconds{0}); }
        std::suspend_always await_transform(WaitSeconds wait) {
            waitSeconds = wait.seconds;
            return {};
        }

        float waitSeconds = 0;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs up to the next wait, and lets out whatever the routine threw.
    void Resume();
    [[nodiscard]] bool IsDone() const { return _coroutine.done(); }
    [[nodiscard]] float GetWaitSeconds() const { return _coroutine.promise().waitSeconds; }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

class RunningRoutine;

/// Refers to a started routine. The default refers to none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    [[nodiscard]] bool IsRunning() const { return static_cast<bool>(_routine); }

    /// Does nothing when the routine has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> _routine;
};

} // namespace tide
