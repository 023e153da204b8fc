#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class WorldObjectToCanvasPositionSetter;

/// Stands its node in the top right corner of its parent, or in the top left while a thing that one of the
/// `followers` follows, any part of what it draws, or the foot of that follower, would lie under it there, or
/// the body of that follower stands in its column, so that what the player handles is never hidden by it nor
/// pushed away from the thing. Where either corner leaves the thing clear, it takes the one that leaves the
/// hero in sight too.
class CornerGivingWay final : public Component {
public:
    std::vector<Ref<WorldObjectToCanvasPositionSetter>> followers;
    /// Reference pixels from the top and the side.
    Vec2 margin{};
    /// Reference pixels round each thing that are kept clear too, as the thing is more than its middle.
    float reach = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Once the followers have followed in the frame, so that it judges where they are drawn.
    void Settle();

    /// Whether the top left hides less than the top right, each as a rectangle on the screen.
    [[nodiscard]] bool ChooseLeft(const Rect& right, const Rect& left) const;
    [[nodiscard]] bool IsAnyThingUnder(const Rect& rect) const;

    bool _givesWay = false;
};

} // namespace tide
