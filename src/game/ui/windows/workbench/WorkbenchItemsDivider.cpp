/*
 * Draws a grade as a row of stars, rebuilt from nothing on each Init so that a reused divider does
 * not gather stars; 0 gives an empty row.
 */
#include "game/ui/windows/workbench/WorkbenchItemsDivider.h"

#include "engine/canvas/Layout.h"
#include "engine/scene/Template.h"
#include "game/core/utilities/TransformExtensions.h"

namespace tide {

void WorkbenchItemsDivider::Init(int nStars) {
    TransformExtensions::RemoveChildren(*starContainer);
    for (int star = 0; star < nStars; ++star) {
        starTemplate->Instantiate({.parent = starContainer.Get()});
    }
    GetNode().SetActive(true);
    Layout::RebuildNow(*starContainer);
}

void WorkbenchItemsDivider::ShowOutOfReach(bool isOutOfReach) {
    // The padlock is optional: a divider without one ignores the call.
    if (lockMark) {
        lockMark->SetActive(isOutOfReach);
    }
}

} // namespace tide
