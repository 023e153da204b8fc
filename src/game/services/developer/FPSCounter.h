#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Canvas;
class Text;

/// While enabled, shows the frame rate and its recent extremes on a canvas below its node.
class FPSCounter final : public Component {
public:
    std::size_t nSamples = 5;
    float clearExtrimsInterval = 10; ///< Seconds.
    Link<Text> text{this, "text"};
    Link<Text> minText{this, "minText"};
    Link<Text> maxtext{this, "maxtext"};

    /// Frames per second; high until every sample has been taken.
    [[nodiscard]] float GetAverage() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Show();
    void ClearExtremes();

    std::vector<float> _dts; ///< A ring of frame times.
    std::size_t _counter = 0;
    float _min = 0;
    float _max = 0;
    double _nextClear = 0; ///< Game time.
    Ref<Canvas> _canvas;
};

} // namespace tide
