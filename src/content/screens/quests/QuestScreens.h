#pragma once

#include "content/screens/kit/Widget.h"

namespace tide {

struct Gui;

void RegisterQuestTemplates();
/// The cards on the left of the HUD.
void AddQuestCards(const Gui& gui);
void AddQuestsButton(const Gui& gui);

namespace kit {

/// The page that lists the quests. Its window must bind the `InjectTag::BagPivot`.
Widget QuestsTab();

} // namespace kit

} // namespace tide
