#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/core/messages/MessageToken.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tide {

class Selectable;
class SceneNode;
struct OnButtonClicked;
struct Touch;

/// Watches quick second taps: a finger that comes down again at once where one has just tapped means the
/// thing that it saw there. No button that came under that spot after the lift, shown in answer to the tap,
/// shown there again or slid there, is clicked by such a tap; what stood there and stayed shown may be. A
/// quick press held on past the moment of a tap is a hold of its own, which what lies under it takes.
class QuickTapWatch final : public Object {
public:
    /// Follows the fingers of a new run, and forgets the last.
    void Follow();
    /// After each frame: a button clicked by a quick tap that came down on it where it had just come.
    [[nodiscard]] std::optional<std::string> TakeClickOnANewcomer() { return std::exchange(_breach, {}); }

private:
    /// A tap's lift, and what stood under its spot once the tap had done what it does.
    struct Lift {
        Vec2 spot{};
        double time = 0;
        Ref<SceneNode> control;
        std::uint64_t shownCount = 0;
    };
    /// A finger held: what it came down on, and whether that came under the spot of the tap just before.
    struct Press {
        Vec2 downAt{};
        double time = 0;
        Ref<SceneNode> control;
        std::uint64_t shownCount = 0;
        std::optional<std::string> newcomer; ///< What came under the spot, told.
    };

    void OnPointerDown(const Touch& touch);
    void OnPointerUp(const Touch& touch);
    void OnClicked(const OnButtonClicked& message);
    /// Whether a quick press has been held on past the moment of a tap, and so taken as a hold.
    [[nodiscard]] static bool IsHeldOn(const Press& press);

    std::map<int, Press> _presses; ///< By the finger's index.
    std::optional<Lift> _lastLift;
    MessageToken _clickToken;
    std::optional<std::string> _breach;
};

} // namespace tide
