#pragma once

namespace tide {

namespace detail {

using RunLocalReset = void (*)(void* variable);
void RegisterRunLocal(void* variable, RunLocalReset reset);

/// Destroys every run-local value, newest first. The engine calls this last of all.
void ResetRunLocals();

} // namespace detail

/// A static whose value is made on first use and destroyed with the engine, so that one process can quit
/// the game and start it again.
///
///     namespace { RunLocal<Registry> registry; }
///     registry->Add(...);
template <class T> class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& operator*() {
        if (!_value) {
            _value = new T();
            detail::RegisterRunLocal(this, &Reset);
        }
        return *_value;
    }
    T* operator->() { return &**this; }

    /// The value if this run has made it. Destructors use this, so as not to bring it back to life.
    [[nodiscard]] T* Peek() const { return _value; }

private:
    static void Reset(void* variable) {
        auto& self = *static_cast<RunLocal*>(variable);
        T* value = self._value;
        self._value = nullptr;
        delete value;
    }

    T* _value = nullptr;
};

} // namespace tide
