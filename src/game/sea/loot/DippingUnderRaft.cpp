/*
 * Each frame probes four points around the loot for the raft's basement and moves the depth one
 * step down or up, so the model slides between afloat and submerged instead of jumping.
 */
#include "game/sea/loot/DippingUnderRaft.h"

#include "engine/base/Time.h"
#include "engine/inject/Container.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

// Going all the way under takes 0.55 / 1.2, about 0.46 s.
constexpr float FULL_DEPTH = 0.55f;
constexpr float METRES_PER_SECOND = 1.2f;
/// Loot drifts toward -z, and starts to dip before it gets to the logs.
constexpr std::array<Vec3, 4> FEELERS{
    {{-0.4f, 0, -0.9f}, {0.4f, 0, -0.9f}, {-0.4f, 0, 0.3f}, {0.4f, 0, 0.3f}}};

} // namespace

void DippingUnderRaft::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
}

void DippingUnderRaft::OnUpdate() {
    const float step = METRES_PER_SECOND * Time::GetDelta();
    SetDepth(std::clamp(_depth + (TouchesRaft() ? step : -step), 0.0f, FULL_DEPTH));
}

bool DippingUnderRaft::TouchesRaft() const {
    // The feelers keep to world axes however the loot is turned: at z 5 they probe 4.1 and 5.3.
    return std::ranges::any_of(FEELERS, [this, here = GetNode().GetPosition()](Vec3 feeler) {
        return _gameRaft->GetBasementAtPosition(ConstructionModelExtension::WorldToBoard(here + feeler)) !=
               nullptr;
    });
}

void DippingUnderRaft::SetDepth(float depth) {
    if (depth != _depth && body) {
        _depth = depth;
        body->SetLocalPosition({0, -depth, 0});
    }
}

} // namespace tide
