/*
 * Judges the running game at intervals and gathers what looks broken, each fault once. `Look` is
 * told how much play has passed, stores that for the checks to share, and runs them in turn. Some
 * faults are reported at sight, such as raw keys on the screen or overlapping buttons, while
 * `Limit` lets others pass until they have lasted too long. Two of the checks also act on the game
 * before they blame it: they wait for a pause to end, or hold the walking keys.
 */
#include "drive/driver/monkey/Watchdog.h"

#include "drive/driver/Driver.h"
#include "drive/driver/Survey.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/Context.h"
#include "engine/scene/Screen.h"
#include "game/core/pausing/Pauser.h"
#include "game/core/processes/ProcessManager.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/LateTapReach.h"
#include "platform/Localization.h"

#include <algorithm>
#include <regex>
#include <utility>

namespace tide {

namespace {

// Half of this is the point from which a pause or a motionless hero is put to a trial, so the
// trial comes before the report.
constexpr double LONGEST_PAUSE_SECONDS = 30;
constexpr double LONGEST_SCREEN_SECONDS = 240;
/// Longer than any one action, a throw of the hook or a cast of the rod, holds the controls.
constexpr double PAUSE_TRIAL_SECONDS = 10;
constexpr double TRIAL_WALK_SECONDS = 0.4;
constexpr float LEAST_WALK = 0.05f;
constexpr float DEEPEST_PLACE = -10;

bool IsAnyPaused() {
    const Pauser& pauser = Context::GetProjectContainer().Resolve<Pauser>();
    return std::ranges::any_of(
        std::array{ProcessFlag::MainGameplay, ProcessFlag::UI, ProcessFlag::Player, ProcessFlag::Enemy},
        [&](ProcessFlag flag) { return pauser.IsPaused(flag); });
}

/// The words that tell why a piece cannot be set down where it is held.
bool IsRefusal(std::string_view text) {
    // The whole text must equal an entry in the current language; a refusal with anything added to
    // it is not recognised.
    return std::ranges::any_of(Localization::GetTable(Localization::GetCurrentLanguage()),
                               [text](const auto& entry) {
                                   return entry.first.starts_with("Assets/REFUSED_") && entry.second == text;
                               });
}

bool IsInTable(std::string_view text) {
    return std::ranges::any_of(Localization::GetTable(Localization::GetCurrentLanguage()),
                               [text](const auto& entry) { return entry.second == text; });
}

} // namespace

bool Watchdog::IsUntranslated(std::string_view text) {
    // Searched for anywhere in the text: "PRESS_E" matches by its "S_E", and "{0}" is a
    // placeholder nobody filled.
    static const std::regex KEY_OR_PLACE(R"([A-Za-z]_[A-Za-z0-9]|\{\d\}|\b(Assets|Msg|UI|Speech)/)");
    // Must match the whole text: "MAX" and "DeathBag" do, "OK" and "Hook" do not. Proper
    // translations can look like this too, so a text found in the table is let off.
    static const std::regex ONE_WORD_KEY("[A-Z]{3,}|([A-Z][a-z]+){2,}");
    return std::regex_search(text.begin(), text.end(), KEY_OR_PLACE) ||
           (std::regex_match(text.begin(), text.end(), ONE_WORD_KEY) && !IsInTable(text));
}

void Watchdog::Look(double playedSeconds) {
    // Set before the checks run, since `Limit` and the suspicions add this span to what has
    // already lasted.
    _sinceLastLook = playedSeconds;
    _now += playedSeconds;
    CheckTexts();
    // The later checks use the hero without asking whether he exists. While he is missing they are
    // skipped, and their counts in `Limit` stand still.
    Limit("there is no hero", !FindHero(), true);
    if (FindHero()) {
        CheckPauses();
        CheckScreen();
        CheckHero();
        CheckWidgetButtons();
        CheckRefusals();
    }
}

void Watchdog::CheckTexts() {
    for (const UiItem& item : ListShown()) {
        // The insertion lets each text be judged only once, which spares the patterns and the
        // table search on later looks. Developer tools are ruled out first, so their words do not
        // count as read.
        if (!IsDeveloperTool(item) && _readTexts.insert(item.text).second && IsUntranslated(item.text)) {
            Report(fmt::format("\"{}\" is shown at {}", item.text, item.node->GetPath()));
        }
    }
}

void Watchdog::CheckPauses() {
    const ProcessManager& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
    const bool isFree = IsAtLarge() && !IsBeingTaught();
    const bool isHudShown = GUIManager::GetInstance()->hudGroup->GetNode().IsActiveSelf();
    // A window that the player opened over a lesson pauses play of itself, and he closes it when he will.
    Limit("a tutorial never lets go", IsBeingTaught() && (IsAnyPaused() || processes.GetTimeScale() != 1),
          ListOpenWindows().empty());
    const std::string paused = "nothing is open, yet play is paused";
    // Waiting takes time, so it is done only once the pause has nearly lasted too long. With looks
    // 5 s apart the count goes 0, 5, 10, 15, and the next look, at 15 + 5, is the first to wait. A
    // pause that lifts sets the count back to zero.
    const bool isSuspect = _lasted[paused] + _sinceLastLook > LONGEST_PAUSE_SECONDS / 2 && isFree;
    Limit(paused, IsAnyPaused() && !(isSuspect && IsPauseLifted()), isFree);
    Limit("nothing is open, yet time is slowed", processes.GetTimeScale() != 1, isFree);
    Limit("nothing is open, yet the HUD is hidden", !isHudShown, isFree);
}

void Watchdog::CheckScreen() {
    const std::vector<std::string> open = ListOpenWindows();
    const std::string screen = IsBuilding() ? "building" : open.empty() ? "" : open.front();
    // The exchange stands first so that the screen is remembered whichever condition holds. A
    // change of screen, free play or a lesson starts the clock afresh.
    if (std::exchange(_screen, screen) != screen || screen.empty() || IsBeingTaught()) {
        _screenSince = _now;
    }
    if (_now - _screenSince > LONGEST_SCREEN_SECONDS) {
        Report(screen + " cannot be left");
    }
}

void Watchdog::CheckHero() {
    const Vec3 position = FindHero()->GetPosition();
    // Written as a negation so that a height that is not a number is caught as well.
    if (!(position.y > DEEPEST_PLACE)) {
        Report("the hero has fallen out of " + _driver.GetScene());
    }
    // Stored before the trial walk below, which measures from this position.
    const Vec3 earlier = std::exchange(_heroPosition, position);
    const bool isStill = glm::length(Flattened(position - earlier)) < LEAST_WALK;
    const std::string trouble = "nothing is open, yet the hero cannot move in " + _driver.GetScene();
    // Standing still is no fault in itself, so a hero who has long been still is made to walk
    // before he is blamed.
    const bool isSuspect = _lasted[trouble] + _sinceLastLook > LONGEST_PAUSE_SECONDS / 2 && IsAtLarge();
    Limit(trouble, isStill && !(isSuspect && CanHeroWalk()), IsAtLarge() && !IsBeingTaught());
}

void Watchdog::CheckWidgetButtons() {
    // Round faces may share the corners of their squares.
    constexpr float CORNER_SHARE = 0.08f;
    const std::vector<UiItem> shown = ListShown();
    // The tutorial's hand lies unseen over what it points at, and a late tap's reach behind the buttons over
    // where one stood a moment ago: each hands the tap on.
    const auto isControl = [](const UiItem& item) {
        return item.control && item.node == item.control &&
               !item.node->GetComponent<TutorialObjectButton>() && !item.node->GetComponent<TapRelay>();
    };
    const auto isWidget = [](const UiItem& item) {
        const SceneNode* buttons = item.node->GetParent();
        return buttons && buttons->GetName() == "Buttons" && buttons->GetParent() &&
               buttons->GetParent()->GetName() == "WinConstruction";
    };
    for (const UiItem& button : shown) {
        if (!isControl(button) || !isWidget(button)) {
            continue;
        }
        for (const UiItem& other : shown) {
            const Rect shared = button.rect.Intersection(other.rect);
            // Whatever covers over a quarter of the screen is taken for a backdrop and not a rival
            // button.
            const bool isLarge =
                other.rect.size.x * other.rect.size.y > Screen::GetSize().x * Screen::GetSize().y / 4;
            // For a button of 100 by 100 the allowance is 800: a shared patch of 28 by 28 (784)
            // passes, one of 30 by 30 (900) is reported.
            if (isControl(other) && !isWidget(other) && !isLarge && !IsDeveloperTool(other) &&
                !shared.IsEmpty() &&
                shared.size.x * shared.size.y > CORNER_SHARE * button.rect.size.x * button.rect.size.y) {
                Report(fmt::format("the building widget's {} and {} overlap", button.node->GetName(),
                                   other.node->GetPath()));
            }
        }
    }
}

void Watchdog::CheckRefusals() {
    const std::vector<UiItem> shown = ListShown();
    const auto isGreyTick = [](const UiItem& item) {
        const SceneNode* buttons = item.node->GetParent();
        const auto* tick = item.node->GetComponent<Button>();
        return item.node->GetName() == "Accept" && tick && !tick->IsInteractable() && buttons &&
               buttons->GetParent() && buttons->GetParent()->GetName() == "WinConstruction";
    };
    // A lesson hides the hints under its own card.
    const bool isRefused = IsBuilding() && !IsBeingTaught() && std::ranges::any_of(shown, isGreyTick);
    const bool isExplained =
        std::ranges::any_of(shown, [](const UiItem& item) { return IsRefusal(item.text); });
    // Reported at the first sight, without `Limit`, so the reason must be on the screen in the
    // same look as the grey tick.
    if (isRefused && !isExplained) {
        Report("a piece that cannot be set down where it is held says nothing of why");
    }
}

bool Watchdog::IsPauseLifted() {
    return _driver.WaitUntil([] { return !IsAnyPaused(); }, PAUSE_TRIAL_SECONDS);
}

// Tries the keys in turn and stops at the first that gets him away from where this look found him,
// so a wall on one side does not condemn him. A hero who vanishes meanwhile counts as able to
// walk.
bool Watchdog::CanHeroWalk() {
    return std::ranges::any_of(std::array{Key::W, Key::A, Key::S, Key::D}, [this](Key key) {
        _driver.HoldKey(key, TRIAL_WALK_SECONDS);
        return !FindHero() || glm::length(Flattened(FindHero()->GetPosition() - _heroPosition)) >= LEAST_WALK;
    });
}

// The trouble's text is both the key of its count and the fault reported, so callers that read
// `_lasted` must use the very same string. Where `counts` is false the count is kept but does not
// grow; where `holds` is false it drops to zero. With looks 10 s apart it runs 0, 10, 20, 30, 40,
// and only the last exceeds the limit.
void Watchdog::Limit(const std::string& trouble, bool holds, bool counts) {
    // Found now and not at the last look, it may have begun at any moment since: it is counted from now.
    const bool heldBefore = std::exchange(_holding[trouble], holds);
    double& lasted = _lasted[trouble];
    lasted = holds && heldBefore ? lasted + (counts ? _sinceLastLook : 0) : 0;
    if (lasted > LONGEST_PAUSE_SECONDS) {
        Report(trouble);
    }
}

void Watchdog::Report(const std::string& fault) {
    // Compared without the step, so a fault met again in a later step is not added twice.
    if (_reported.insert(fault).second) {
        Log::Warning("Watchdog, after {:.0f} s: {} ({})", _now, fault, DescribeSituation());
        _faults.push_back(
            _step.empty() ? fault : fmt::format("seed {}, {}: {}", _driver.GetOptions().seed, _step, fault));
    }
}

} // namespace tide
