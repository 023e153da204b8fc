/*
 * Finds cards, windows and popups that close as a finger lifts although no press lifted then could
 * have been meant for them. The pointer handlers record each press as it comes down, update it as
 * it moves and set it aside when it lifts. Once a frame `FindCardClosedByAnEarlierPress` compares
 * what is shown now with `_shownAt`, judges the lifted presses against what has gone, then renews
 * `_shownAt` and drops those presses. The helpers it calls first therefore still read the last
 * frame's cards. Paths serve as identity throughout, so a node may be destroyed between two
 * checks.
 */
#include "drive/driver/monkey/CardWatch.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WinBase.h"

#include <fmt/format.h>

#include <algorithm>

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

/// The path of the lesson's card, shown and not going, whose layer holds the foremost node at the point.
std::string FindLessonAt(Vec2 point) {
    const SceneNode* hit = EventSystem::Raycast(point);
    const auto* card = hit ? hit->GetComponentInParent<TutorialPopup>() : nullptr;
    return card && card->IsActive() && !card->IsHiding() ? card->GetNode().GetPath() : std::string();
}

} // namespace

void CardWatch::Follow() {
    _presses.clear();
    _liftedPresses.clear();
    _shownAt.clear();
    Input::OnPointerDown().AddUnique({this, &CardWatch::OnPointerDown});
    Input::OnPointerMove().AddUnique({this, &CardWatch::OnPointerMove});
    Input::OnPointerUp().AddUnique({this, &CardWatch::OnPointerUp});
}

void CardWatch::OnPointerDown(const Touch& touch) {
    // The card is looked up among those of the last check, so one that opened since is not taken
    // for the press's own. The lesson is looked up in the scene as it stands now.
    _presses[touch.index] = {_frame, touch.position, FindCardAt(touch.position), FindLessonAt(touch.position),
                             touch.position};
}

void CardWatch::OnPointerMove(const Touch& touch) {
    if (const auto press = _presses.find(touch.index); press != _presses.end()) {
        press->second.point = touch.position;
        // Once set it stays set, so a finger that returns to where it came down still counts as
        // dragged.
        press->second.isDragged |= glm::distance(touch.position, press->second.downPoint) >=
                                   EventSystem::DRAG_THRESHOLD * Canvas::GetScaleFactor();
    }
}

void CardWatch::OnPointerUp(const Touch& touch) {
    // A lift whose press was not recorded, as of a finger held since before `Follow`, is ignored.
    if (auto press = _presses.extract(touch.index)) {
        _liftedPresses.push_back(std::move(press.mapped()));
    }
}

std::string CardWatch::FindCardAt(Vec2 point) const {
    // The foremost node is usually a part inside a card, so the search climbs to the nearest
    // ancestor that is a known card. A node in front that belongs to none gives nothing, even with
    // a card behind it.
    for (const SceneNode* node = EventSystem::Raycast(point); node; node = node->GetParent()) {
        if (const auto card = _shownAt.find(node->GetPath()); card != _shownAt.end()) {
            return card->first;
        }
    }
    return {};
}

void CardWatch::CheckPressedCards() {
    for (auto& [finger, press] : _presses) {
        // A card once forgotten is not given back to the press, even if the finger returns to it.
        if (!press.card.empty() && FindCardAt(press.point) != press.card) {
            press.card.clear();
        }
    }
}

bool CardWatch::HasALiftClosedItsOwnCard(const std::set<std::string>& shown) const {
    return std::ranges::any_of(_liftedPresses, [&shown](const Press& press) {
        return !press.card.empty() && !shown.contains(press.card);
    });
}

std::optional<std::string> CardWatch::FindLessonClosedByADrag(const std::set<std::string>& shown) const {
    const bool areAllDragged =
        !_liftedPresses.empty() && std::ranges::all_of(_liftedPresses, &Press::isDragged);
    for (const TutorialPopup* card :
         areAllDragged ? Scenes::FindComponents<TutorialPopup>() : std::vector<TutorialPopup*>{}) {
        const std::string path = card->GetNode().GetPath();
        if (_shownAt.contains(path) && !shown.contains(path)) {
            return fmt::format("{} closed as a finger dragged over it lifted", path);
        }
    }
    return std::nullopt;
}

std::optional<std::string> CardWatch::FindControlPressedThroughALesson() const {
    for (const auto& [finger, press] : _presses) {
        for (const SceneNode* hit :
             press.lesson.empty() ? std::vector<SceneNode*>{} : EventSystem::RaycastAll(press.point)) {
            const auto* control = hit->GetComponentInParent<Selectable>();
            // Controls inside a lesson's card may be pressed by such a finger, so only those
            // outside any card count.
            if (control && control->IsPressed() && !hit->GetComponentInParent<TutorialPopup>()) {
                return fmt::format("{} is held by a finger that came down on {}",
                                   control->GetNode().GetPath(), press.lesson);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CardWatch::FindCardClosedByAnEarlierPress() {
    // A card first seen in the check that makes this 7 is stored with 7. A press before that check
    // carries 6 and is too early, and one after it carries 7 and may close the card.
    ++_frame;
    const std::set<std::string> shown = ListShownCards();
    _closedByADrag = FindLessonClosedByADrag(shown);
    std::optional<std::string> fault;
    // One lift that closed its own card excuses every other closing of the frame.
    const bool isExplained = HasALiftClosedItsOwnCard(shown);
    for (const auto& [card, shownAt] : _shownAt) {
        // A press of the frame in which it was first seen came down before it opened.
        const bool isClosedByALift = !shown.contains(card) && !_liftedPresses.empty();
        const bool isAnyPressItsOwn = std::ranges::any_of(
            _liftedPresses, [shownAt](const Press& press) { return press.frame >= shownAt; });
        if (isClosedByALift && !isAnyPressItsOwn && !isExplained && !fault) {
            // The latest of the lifted presses is the one measured: a card first seen at 7 and a
            // latest press of 4 give 3 frames.
            fault = fmt::format("{} closed as a finger lifted that came down {} frames before it opened",
                                card, shownAt - std::ranges::max(_liftedPresses, {}, &Press::frame).frame);
        }
    }
    std::map<std::string, long> stillShown;
    for (const std::string& card : shown) {
        const auto known = _shownAt.find(card);
        // A card still shown keeps its first frame. One that was missing from a check starts anew
        // when it returns, so presses from its earlier showing no longer count as its own.
        stillShown[card] = known == _shownAt.end() ? _frame : known->second;
    }
    _shownAt = std::move(stillShown);
    _liftedPresses.clear();
    // This must follow the renewal of `_shownAt`, so that presses also lose cards that have just
    // closed.
    CheckPressedCards();
    return fault;
}

} // namespace tide
