#include "content/scenes/HeroControls.h"
#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/items/ItemWindows.h"

namespace tide {

using namespace kit;

void AddBagAndCraftButtons(const Gui& gui) {
    Widget bag = Opening(WindowType::Inventory, HudButton("ui_bag", "HUD_BAG"));
    SetShortcut(bag.Named("BagButton").BuildUnder(*gui.hud.bottomBar), Key::I);

    Widget craft = KnownAs("CraftButton", Opening(WindowType::Craft, HudButton("ui_hammer", "HUD_CRAFT")));
    // The badge is added hidden, with a notificator that holds it.
    SetShortcut(WithCraftBadge(craft).Named("CraftButton").BuildUnder(*gui.hud.bottomBar), Key::C);
}

} // namespace tide
