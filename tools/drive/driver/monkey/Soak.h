#pragma once

#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Trials.h"
#include "drive/driver/monkey/Watchdog.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tide {

class Monkey;

struct SoakReport {
    std::vector<std::string> faults;
    /// How often each deed was done, and each window or scene entered.
    std::map<std::string, int> reached;
    /// The peaks within each sixth of the time.
    std::vector<std::size_t> objects;
    std::vector<double> residentMegabytes;
};

/// A stretch of the monkey's play under the watchdog's eye, with the game sent to the background, quit and
/// launched again, and put to trials now and then.
class Soak final : public Object {
public:
    Soak(Driver& driver, Monkey& monkey);

    /// Ends early after `steps` moves, so that the state at a fault's step can be looked at.
    SoakReport Run(double seconds, std::optional<int> steps = std::nullopt);

private:
    /// In the run that is going on.
    void CountDeeds();
    template <class Message> void Count(const char* deed);
    void PlayStretch(double seconds);
    [[nodiscard]] bool IsOver() const;
    /// After a move: now and then a trial, a time away or a relaunch.
    void Disturb();
    void NoteWhereabouts();
    void NoteSize();

    Driver& _driver;
    Monkey& _monkey;
    RandomGenerator _random;
    Watchdog _watchdog;
    RuleWatch _rules;
    Trials _trials;
    int _step = 0;
    std::optional<int> _lastStep;
    bool _mayRelaunch = true;
    std::vector<std::string> _whereabouts;
    SoakReport _report;
};

} // namespace tide
