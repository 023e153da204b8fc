/*
 * Averages the latest frame times and shows the rate with its lowest and highest values. An update
 * stores one sample in the ring and then refreshes the texts.
 */
#include "game/services/developer/FPSCounter.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/text/FormatText.h"

#include <limits>
#include <numeric>

namespace tide {

void FPSCounter::OnCreate() {
    _dts.assign(nSamples, 0);
    ClearExtremes();
    _canvas = GetComponentInChildren<Canvas>(Search::IncludeInactive);
}

void FPSCounter::OnEnable() {
    _canvas->GetNode().SetActive(true);
}

void FPSCounter::OnDisable() {
    _canvas->GetNode().SetActive(false);
}

void FPSCounter::OnUpdate() {
    _dts[_counter++ % nSamples] = Time::GetDelta();
    Show();
}

float FPSCounter::GetAverage() const {
    // Five frames of 0.02 s give 5 / 0.1 = 50. Unfilled slots hold 0.
    return static_cast<float>(_dts.size()) / std::accumulate(_dts.begin(), _dts.end(), 0.0f);
}

void FPSCounter::Show() {
    if (Time::GetGameTime() > _nextClear) {
        ClearExtremes();
    }
    const float fps = GetAverage();
    _min = std::min(_min, fps);
    _max = std::max(_max, fps);
    text->SetText(FormatText("{0:F1}", fps));
    minText->SetText(FormatText("{0:F1}", _min));
    maxtext->SetText(FormatText("{0:F1}", _max));
}

void FPSCounter::ClearExtremes() {
    // The extremes start at the wrong ends of the range, so the next rate shown replaces both.
    _min = std::numeric_limits<float>::max();
    _max = 0;
    _nextClear = Time::GetGameTime() + clearExtrimsInterval;
}

} // namespace tide
