/*
 * Plays the monkey for a given time in equal stretches and gathers what went wrong and what was
 * reached into one report. Each move is named as a step to both watchers, made and timed, then
 * looked over by the watchdog; after that the places and sizes are noted, and a random disturbance
 * may follow. Game events add to the same tallies through the subscriptions that CountDeeds makes.
 * At the end the faults of both watchers are joined, and the peaks of a long run are tested for
 * growth.
 */
#include "drive/driver/monkey/Soak.h"

#include "drive/driver/Driver.h"
#include "drive/driver/monkey/Monkey.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/base/Time.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "platform/Localization.h"

#include <algorithm>

namespace tide {

namespace {

constexpr int STRETCHES = 6;
// After each move.
constexpr float AWAY_CHANCE = 0.004f;
constexpr float RELAUNCH_CHANCE = 0.002f;
constexpr float TRIAL_CHANCE = 0.02f;
constexpr float LONGEST_AWAY_SECONDS = 7200;
/// Of the relaunches.
constexpr float CLOCK_SET_BACK_CHANCE = 0.3f;

/// The pools of windows that are opened for the first time take about so long to fill.
constexpr double WARM_UP_SECONDS = 1800;
constexpr double MOST_GROWTH = 1.15;

/// Whether the last stretch's peak stands well above those of the first two thirds.
template <class Size> bool IsGrowing(const std::vector<Size>& peaks) {
    // With six stretches the first four peaks are the yardstick: if the highest of them is 400, a
    // last peak of 470 is growth and one of 450 is not, the limit being 460.
    const Size earlier = *std::max_element(peaks.begin(), peaks.begin() + STRETCHES * 2 / 3);
    return static_cast<double>(peaks.back()) > static_cast<double>(earlier) * MOST_GROWTH;
}

} // namespace

Soak::Soak(Driver& driver, Monkey& monkey)
    : _driver(driver), _monkey(monkey), _random(driver.GetOptions().seed + 1), _watchdog(driver),
      _rules(driver), _trials(driver, _rules, _random) {
    CountDeeds();
}

void Soak::CountDeeds() {
    Count<HookingStarted>("hooked");
    Count<FishingStarted>("fished");
    Count<InteractionStarted>("interacted");
    Count<ConstructionWasAccepted>("built");
    Count<PlayerAttacked>("attacked");
    Count<EnemyWasKilled>("killed");
    RewardedAdsManager::OnRewardedAdReceivedRewardEvent().Add(
        {this, [this] { ++_report.reached["watched an ad"]; }});
    GlobalEvents::Islands().CurrentLocationWasChanged.Add(
        {this, [this](const models::LocationConfig* sea) {
             ++_report.reached["sailed to " + sea->displayedName];
         }});
}

template <class Message> void Soak::Count(const char* deed) {
    // The handler keeps the bare pointer, so `deed` must outlive the subscription, as a string
    // literal does.
    std::ignore = MessageHub::Subscribe<Message>({this, [this, deed] { ++_report.reached[deed]; }});
}

SoakReport Soak::Run(double seconds, std::optional<int> steps) {
    _lastStep = steps;
    for (int stretch = 0; stretch < STRETCHES && !IsOver(); ++stretch) {
        // NoteSize raises the last entry of each list, so a fresh zero must be there before the
        // stretch is played.
        _report.objects.push_back(0);
        _report.residentMegabytes.push_back(0);
        // A new run fills its pools afresh: the growth of memory is measured over the last third without one.
        _mayRelaunch = stretch < STRETCHES * 2 / 3;
        PlayStretch(seconds / STRETCHES);
    }
    _report.faults = _watchdog.GetFaults();
    std::ranges::copy(_rules.GetFaults(), std::back_inserter(_report.faults));
    if (seconds > WARM_UP_SECONDS && (IsGrowing(_report.objects) || IsGrowing(_report.residentMegabytes))) {
        _report.faults.emplace_back("memory keeps growing");
    }
    return _report;
}

void Soak::PlayStretch(double seconds) {
    for (double played = 0; played < seconds && !IsOver();) {
        const double start = Time::GetRealTime();
        const std::string step = fmt::format("step {}", ++_step);
        _rules.SetStep(step);
        _watchdog.SetStep(step);
        _monkey.MakeMove();
        const double moveSeconds = Time::GetRealTime() - start;
        // Only the move itself counts as played time; the watchdog's look, the notes and any
        // disturbance do not use up the stretch.
        played += moveSeconds;
        _watchdog.Look(moveSeconds);
        NoteWhereabouts();
        NoteSize();
        Disturb();
    }
}

bool Soak::IsOver() const {
    return _lastStep && _step >= *_lastStep;
}

void Soak::Disturb() {
    // One roll chooses among neighbouring bands: 0.001 sends the game away, 0.005 relaunches it,
    // 0.01 starts a trial, and anything from 0.026 up does nothing.
    const float chance = _random.NextFloat();
    if (chance < AWAY_CHANCE) {
        _driver.Away(_random.Range(0.0f, LONGEST_AWAY_SECONDS));
    } else if (chance < AWAY_CHANCE + RELAUNCH_CHANCE) {
        // Tested inside the band, so that a relaunch that is not allowed does nothing instead of
        // turning into a trial.
        if (_mayRelaunch) {
            // A player may have set the device's clock back while the game was closed.
            const bool isClockSetBack = _random.NextFloat() < CLOCK_SET_BACK_CHANCE;
            _rules.Relaunch(isClockSetBack ? -_random.Range(0.0f, LONGEST_AWAY_SECONDS) : 0);
            // The new run needs its own subscriptions, or deeds done after the relaunch would go
            // uncounted.
            CountDeeds();
        }
    } else if (chance < AWAY_CHANCE + RELAUNCH_CHANCE + TRIAL_CHANCE) {
        _trials.TryOne();
    }
}

void Soak::NoteWhereabouts() {
    std::vector<std::string> places = ListOpenWindows();
    places.push_back(_driver.GetScene());
    places.push_back(IsBeingTaught() ? "a tutorial" : "free play");
    places.push_back(Localization::GetCurrentLanguage());
    for (const std::string& place : places) {
        // Adds one only when the place was absent after the move before, so a window open for
        // three moves counts once, and again if it is closed and reopened.
        _report.reached[place] += std::ranges::count(_whereabouts, place) == 0;
    }
    _whereabouts = std::move(places);
}

void Soak::NoteSize() {
    const DriverStats stats = _driver.TakeStats();
    _report.objects.back() = std::max(_report.objects.back(), stats.objects);
    _report.residentMegabytes.back() = std::max(_report.residentMegabytes.back(), stats.residentMegabytes);
}

} // namespace tide
