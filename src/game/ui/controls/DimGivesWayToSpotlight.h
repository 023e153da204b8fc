#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Graphic;

/// The dim that a window lays over what lies beneath it, which gives way while the tutorial's fader dims the
/// screen around a spotlight: the two dims over one another would leave dark the part of the light that falls
/// beyond the window's frame, and the light would seem to stand off what it shows, as beside a window's
/// cross. Around the light the screen stays as dark as the darker of the two.
class DimGivesWayToSpotlight final : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Graphic> _dim;
    float _alpha = 0; ///< Of the dim's own colour.
};

} // namespace tide
