#pragma once

#include "engine/scene/Component.h"

namespace tide {

class ScrollView;

/// Slides its node as a scroll view scrolls, so that it seems to lie at another depth.
class ParallaxOffsetter final : public Component {
public:
    Link<ScrollView> viewport{this, "viewport"};
    /// How far it has moved when the view is scrolled all the way.
    Vec2 offset;

private:
    void OnPhysicsStep() override;
};

} // namespace tide
