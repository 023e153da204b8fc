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
/// hero in sight too; once taken, it keeps its corner while the same things are followed, until the other
/// hides less.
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

    /// Whether `other` hides less than `own`, each a corner's rectangle on the screen.
    [[nodiscard]] bool HidesLess(const Rect& other, const Rect& own) const;
    [[nodiscard]] bool IsAnyThingUnder(const Rect& rect) const;

    bool _givesWay = false;
    /// What the followers followed when the corner was last taken.
    std::vector<const SceneNode*> _followed;
};

} // namespace tide
