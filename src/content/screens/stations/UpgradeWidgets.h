#pragma once

#include "content/screens/kit/Kit.h"

namespace tide {

void RegisterUpgradeConfirmation();

namespace kit {

inline constexpr float UPGRADE_HEADER_HEIGHT = 104;

/// A `ConstructionUpgradeHeader`: stars on the left, and the button or the clock on the right.
Widget UpgradeHeader();

/// The round arrow beside an `UpgradeHeader` that leads from a construction's upgrade page back to its
/// contents or recipes.
Widget UpgradeBack();

/// A `ConstructionUpgradeView` on a panel, which needs 520 by 700 and a pool of `item_template::INGREDIENT`
/// in its window.
Widget UpgradePanel(float gradeIconSize = 176);

} // namespace kit

} // namespace tide
