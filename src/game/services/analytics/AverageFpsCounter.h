#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace tide {

/// Measures the frame rate over the last minutes of play. Time in the background does not count.
class AverageFpsCounter final : public Component {
public:
    float collectSeconds = 180;

    [[nodiscard]] int GetMeasuredFps() const { return _measuredFps; }

    /// Starts measuring afresh.
    void OnResetClicked() { _frameTimes = {GetPlayedTime()}; }

private:
    void OnCreate() override { OnResetClicked(); }
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;

    [[nodiscard]] double GetPlayedTime() const;

    std::deque<double> _frameTimes; ///< Oldest first.
    int _measuredFps = 0;
    double _timeWhenPause = 0;
    double _pauseTime = 0;
};

} // namespace tide
