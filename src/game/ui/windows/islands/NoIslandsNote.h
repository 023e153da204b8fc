#pragma once

#include "engine/scene/Component.h"

namespace tide {

class IslandsController;

/// What the islands tab says while no random island is on offer. None drifts by before the hero's first
/// landing on a charted island, so until then the note points to the map instead of promising one.
class NoIslandsNote final : public Component {
public:
    /// Shown until the hero has landed on a charted island.
    Link<SceneNode> beforeFirstLanding{this, "beforeFirstLanding"};
    /// Shown from then on, while the sea brings random islands.
    Link<SceneNode> betweenOffers{this, "betweenOffers"};

private:
    void Construct(Container& container) override;
    void OnEnable() override;

    Ref<IslandsController> _islands;
};

} // namespace tide
