#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <deque>
#include <vector>

namespace tide {

class FloatingLootBeh;

/// Lets a tap reach a lesson's drifting loot where the player saw it a moment ago. The loot drifts on and the
/// view glides after the hero, while a newcomer taps where he looked, a second or so late: the lesson's loot
/// whose drawn place over the last `LATE_TAP_SECONDS` came within a finger's reach of the tap is taken for
/// it, the one that came nearest, unless other loot lies nearer under the finger or the finger lies on a
/// thing that a tap would use.
class LateLootReach final : public Component {
public:
    static constexpr double LATE_TAP_SECONDS = 1.5;
    /// Round where the loot's middle was drawn, in the canvas's units.
    static constexpr float FINGER_REACH = 64;

    /// A tap on one of these goes to it, not to loot seen there before.
    LayerMask yieldsTo = 0;

    /// What a tap at the point, in pixels from the bottom left, means to hook: the lesson's loot seen there
    /// lately, or else `underFinger`, the loot's node that the tap hit, if any.
    [[nodiscard]] SceneNode* Choose(Vec2 screenPosition, SceneNode* underFinger) const;
    /// Whether a thing that a tap would use lies under the point, so that the tap goes to it.
    [[nodiscard]] bool IsThingUnderFinger(Vec2 screenPosition) const;

private:
    /// Where a piece was drawn, and when, in the game's time.
    struct Sighting {
        double time = 0;
        Vec2 at{};
    };
    struct Trail {
        Ref<FloatingLootBeh> loot;
        std::deque<Sighting> sightings;
    };

    void OnLateUpdate() override;
    void OnDisable() override { _trails.clear(); }
    [[nodiscard]] Trail& FindTrail(FloatingLootBeh& loot);

    std::vector<Trail> _trails;
};

} // namespace tide
