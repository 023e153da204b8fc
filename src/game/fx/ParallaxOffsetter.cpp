/*
 * Places the node at the offset times the view's normalized scroll position, axis by axis.
 */
#include "game/fx/ParallaxOffsetter.h"

#include "engine/canvas/controls/ScrollView.h"

namespace tide {

void ParallaxOffsetter::OnPhysicsStep() {
    GetNode().SetLocalPosition(Vec3(offset * viewport->GetNormalizedPosition(), 0));
}

} // namespace tide
