/*
 * Turns touches into swipes and matches them against registered sequences. The start and end of a
 * touch give one direction, which moves the listeners' progress on or resets it, and those that
 * finish are called back. One detector serves the run and is created on first need, so the
 * finger-event kind must be asked for before a listener is added.
 */
#include "game/services/developer/SwipeHelper.h"

#include "engine/base/RunLocal.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

#include <cmath>
#include <ranges>

namespace tide {

namespace {

/// Of the screen's width.
constexpr float SHORTEST_SWIPE = 1.f / 20;

RunLocal<Ref<SwipeHelper>> instance;

template <class Detector> SwipeHelper& GetOrCreateDetector() {
    if (!*instance) {
        SceneNode& node = SceneNode::Create(ShortNameOf(typeid(Detector)));
        // The listeners and their progress live on this component, so it must outlast a scene
        // change.
        node.KeepAcrossLoads();
        *instance = node.AddComponent<Detector>();
    }
    return **instance;
}

} // namespace

std::vector<SwipeDirection> ParseSwipes(std::string_view text) {
    std::vector<SwipeDirection> swipes;
    for (const char digit : text) {
        // Other characters are skipped, so "2, 0, 1" gives Up, Left, Right, and "12" gives Right,
        // Up.
        if (digit >= '0' && digit <= '3') {
            swipes.push_back(static_cast<SwipeDirection>(digit - '0'));
        }
    }
    return swipes;
}

int SwipeHelper::AddListenerToSwipeSequence(std::vector<SwipeDirection> sequence, Callback<> callback) {
    SwipeHelper& detector = GetOrCreateDetector<SwipeHelper>();
    const int token = detector._lastTokenId++;
    detector._listeners.push_back({token, std::move(sequence), std::move(callback)});
    return token;
}

void SwipeHelper::RemoveListenerToSwipeSequence(int token) {
    // Removal does not create a detector; without one there is nothing to remove.
    if (SwipeHelper* detector = instance->Get()) {
        std::erase_if(detector->_listeners,
                      [token](const auto& listener) { return listener.token == token; });
    }
}

void SwipeHelper::CalculateSwipe() {
    // On a screen 1000 wide the limit is 50, for vertical swipes too. A shorter move leaves the
    // listeners' progress as it was.
    if (Distance(_swipeStartPos, _swipeEndPos) < Screen::GetSize().x * SHORTEST_SWIPE) {
        return;
    }
    const Vec2 swipe = _swipeEndPos - _swipeStartPos;
    // The longer axis decides: (30, -80) is Down. A tie counts as vertical.
    if (std::abs(swipe.x) > std::abs(swipe.y)) {
        SwipeDone(swipe.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    } else {
        SwipeDone(swipe.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    }
}

void SwipeHelper::OnUpdate() {
    const auto& touches = Input::GetTouches();
    if (touches.empty()) {
        return;
    }
    if (touches.front().phase == TouchPhase::Began) {
        _swipeStartPos = touches.front().position;
    } else if (touches.front().phase == TouchPhase::Ended) {
        _swipeEndPos = touches.front().position;
        CalculateSwipe();
    }
}

void SwipeHelper::SwipeDone(SwipeDirection direction) {
    // Called afterwards, because a callback may add or remove listeners.
    std::vector<Callback<>> completed;
    // Goes from the newest listener to the oldest, which is also the order of the callbacks.
    for (SwipesSequence& listener : _listeners | std::views::reverse) {
        if (listener.NewSwipeWasMade(direction)) {
            completed.push_back(listener.callback);
        }
    }
    for (const Callback<>& callback : completed) {
        callback();
    }
}

bool SwipeHelper::SwipesSequence::NewSwipeWasMade(SwipeDirection direction) {
    if (sequence.empty() || direction != sequence[currentSwipe]) {
        // The wrong swipe is not tried as a new first step: for Up, Left, the swipes Up, Up, Left
        // do not complete the sequence.
        currentSwipe = 0;
        return false;
    }
    // The last step wraps to 0, which both reports completion and makes the sequence ready to be
    // swiped again.
    currentSwipe = (currentSwipe + 1) % sequence.size();
    return currentSwipe == 0;
}

void SwipeHelperFingers::UseFingerEvents() {
    GetOrCreateDetector<SwipeHelperFingers>();
}

void SwipeHelperFingers::OnCreate() {
    const auto finish = [this](const Touch& touch) {
        _swipeEndPos = touch.position;
        CalculateSwipe();
    };
    Input::OnFingerDown().Add({this, [this](const Touch& touch) { _swipeStartPos = touch.position; }});
    Input::OnFingerUp().Add({this, finish});
}

} // namespace tide
