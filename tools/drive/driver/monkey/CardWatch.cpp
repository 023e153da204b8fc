#include "drive/driver/monkey/CardWatch.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WinBase.h"

#include <fmt/format.h>

#include <set>

namespace tide {

namespace {

/// Those that close by themselves, in their own time: a lift that comes then closed nothing.
bool ClosesByItself(WindowType type) {
    return type == WindowType::MessengerPopup || type == WindowType::DialogueBubble;
}

/// The paths of the cards, bubbles, windows and popups that a tap may close, as they stand now.
std::set<std::string> ListShownCards() {
    std::set<std::string> shown;
    for (const TutorialPopup* card : Scenes::FindComponents<TutorialPopup>()) {
        if (card->IsActive() && !card->IsHiding()) {
            shown.insert(card->GetNode().GetPath());
        }
    }
    if (const GUIManager* manager = GUIManager::GetInstance()) {
        for (const WinBase* window : manager->GetNode().GetComponentsInChildren<WinBase>()) {
            if (!window->IsClosed() && !ClosesByItself(window->GetWindowType())) {
                shown.insert(window->GetNode().GetPath());
            }
        }
    }
    return shown;
}

} // namespace

void CardWatch::Follow() {
    _pressedAt.clear();
    _liftedPressesAt.clear();
    _shownAt.clear();
    Input::OnPointerDown().AddUnique({this, &CardWatch::OnPointerDown});
    Input::OnPointerUp().AddUnique({this, &CardWatch::OnPointerUp});
}

void CardWatch::OnPointerDown(const Touch& touch) {
    _pressedAt[touch.index] = _frame;
}

void CardWatch::OnPointerUp(const Touch& touch) {
    if (const auto pressed = _pressedAt.extract(touch.index)) {
        _liftedPressesAt.push_back(pressed.mapped());
    }
}

std::optional<std::string> CardWatch::FindCardClosedByAnEarlierPress() {
    ++_frame;
    const std::set<std::string> shown = ListShownCards();
    std::optional<std::string> fault;
    for (const auto& [card, shownAt] : _shownAt) {
        // A press of the frame in which it was first seen came down before it opened.
        const bool isClosedByALift = !shown.contains(card) && !_liftedPressesAt.empty();
        const bool isAnyPressItsOwn =
            std::ranges::any_of(_liftedPressesAt, [shownAt](long pressedAt) { return pressedAt >= shownAt; });
        if (isClosedByALift && !isAnyPressItsOwn && !fault) {
            fault = fmt::format("{} closed as a finger lifted that came down {} frames before it opened",
                                card, shownAt - std::ranges::max(_liftedPressesAt));
        }
    }
    std::map<std::string, long> stillShown;
    for (const std::string& card : shown) {
        const auto known = _shownAt.find(card);
        stillShown[card] = known == _shownAt.end() ? _frame : known->second;
    }
    _shownAt = std::move(stillShown);
    _liftedPressesAt.clear();
    return fault;
}

} // namespace tide
