#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

class Driver;

/// Looks the game over between moves for what no logged error would tell: a pause that is never lifted, a
/// hero who cannot move, a screen that cannot be left, a text that was not translated, the building widget's
/// buttons over or under another control, or its grey tick with no word of why.
class Watchdog {
public:
    explicit Watchdog(Driver& driver) : _driver(driver) {}

    /// `playedSeconds` have passed since the last look. It may press the walking keys to try the hero.
    void Look(double playedSeconds);

    /// Each once, in the order found, with the seed and the step it was found at once one is set.
    [[nodiscard]] const std::vector<std::string>& GetFaults() const { return _faults; }
    /// Of the moves, as the soak counts them.
    void SetStep(std::string step) { _step = std::move(step); }

    /// Whether the text holds a key or a place for an argument.
    [[nodiscard]] static bool IsUntranslated(std::string_view text);

private:
    void CheckTexts();
    void CheckPauses();
    void CheckScreen();
    void CheckHero();
    void CheckWidgetButtons();
    /// The building widget's tick is grey only with words that say why.
    void CheckRefusals();
    /// Looks fall between moves, so two of them may each find a short action under way: a suspect pause is
    /// watched for a while before it counts.
    [[nodiscard]] bool IsPauseLifted();
    [[nodiscard]] bool CanHeroWalk();

    /// A fault once it has held without a break for too long; only the time that `counts` is added up.
    void Limit(const std::string& trouble, bool holds, bool counts);
    void Report(const std::string& fault);

    Driver& _driver;
    double _now = 0; ///< Seconds of play.
    double _sinceLastLook = 0;
    std::map<std::string, double> _lasted; ///< Seconds, for each trouble.
    std::map<std::string, bool> _holding;  ///< Whether each trouble held at the last look.
    std::set<std::string> _reported;
    std::string _step;
    std::string _screen;
    double _screenSince = 0;
    std::set<std::string> _readTexts;
    Vec3 _heroPosition;
    std::vector<std::string> _faults;
};

} // namespace tide
