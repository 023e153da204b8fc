#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace tide {

enum class SwipeDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

/// Reads a list of directions by number, such as "2, 0, 1".
std::vector<SwipeDirection> ParseSwipes(std::string_view text);

/// Watches for sequences of swipes, by reading the first touch in every frame. There is one for the run.
class SwipeHelper : public Component {
public:
    /// Returns the token by which the listener is removed.
    static int AddListenerToSwipeSequence(std::vector<SwipeDirection> sequence, Callback<> callback);
    static void RemoveListenerToSwipeSequence(int token);

protected:
    void CalculateSwipe();

    Vec2 _swipeStartPos;
    Vec2 _swipeEndPos;

private:
    struct SwipesSequence {
        int token = 0;
        std::vector<SwipeDirection> sequence;
        Callback<> callback;
        std::size_t currentSwipe = 0;

        /// True when the swipe completes the sequence.
        bool NewSwipeWasMade(SwipeDirection direction);
    };

    void OnUpdate() override;
    void SwipeDone(SwipeDirection direction);

    std::vector<SwipesSequence> _listeners;
    int _lastTokenId = 0;
};

/// A swipe detector that listens to the finger events instead.
class SwipeHelperFingers final : public SwipeHelper {
public:
    /// Makes this kind the run's detector, unless there already is one.
    static void UseFingerEvents();

private:
    void OnCreate() override;
    void OnUpdate() override {}
};

} // namespace tide
