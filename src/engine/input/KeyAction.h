#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <vector>

namespace tide {

/// Four keys read as a direction.
struct FourKeys {
    Key up;
    Key down;
    Key left;
    Key right;
};

enum class ActionPhase { Started, Performed, Canceled };

/// Something the player does with keys: a button on any of `keys`, or a direction from `composites`.
/// It starts switched off.
///
///     KeyAction movement{{.composites = {{Key::W, Key::S, Key::A, Key::D}}}};
class KeyAction : public Object {
public:
    struct Bindings {
        std::vector<Key> keys{};
        std::vector<FourKeys> composites{};
        bool performsOnRelease = false;
    };

    explicit KeyAction(Bindings bindings);

    /// Keys that are already held count from this moment.
    void Enable();
    /// Cancels the action if it is under way.
    void Disable();
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }

    /// A unit vector from the composites, (1, 0) for a held button, zero at rest.
    [[nodiscard]] Vec2 GetVector() const { return _value; }
    /// 1 while a button is held; for composites, right minus left.
    [[nodiscard]] float GetFloat() const { return _value.x; }
    /// True in a frame in which the action was performed.
    [[nodiscard]] bool WasTriggered() const;
    /// The key that last changed the action.
    [[nodiscard]] std::optional<Key> GetActiveKey() const { return _activeKey; }

    /// Started on leaving rest, performed on every new value (or on release), canceled on coming to rest.
    Event<ActionPhase> onPhase;

private:
    void OnKey(Key key, bool isDown);
    void SetValue(Vec2 value);
    void Perform();
    [[nodiscard]] Vec2 ReadKeys() const;

    Bindings _bindings;
    Vec2 _value;
    std::optional<Key> _activeKey;
    std::int64_t _performedFrame = -1;
    bool _isEnabled = false;
};

} // namespace tide
