/*
 * Lays out the window shown on death and hangs it under the GUI's windows node. The parts that
 * change are bound to fields of `WinDeath`, with the bag's row and the words for having no bag
 * bound apart, so that each can be shown without the other. The cards with the ways back are not
 * in this layout: their template goes to `DeathWndInstaller`.
 */
#include "content/screens/windows/DeathWindow.h"

#include "content/screens/Gui.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/windows/DeathTabs.h"
#include "engine/scene/Template.h"
#include "game/ui/windows/death/DeathTabBeh.h"
#include "game/ui/windows/death/WinDeath.h"

namespace tide {

using namespace kit;

namespace {

// clang-format off
Widget DeathWindow(WinDeath& win) {
    // Without a close button, the frame itself offers no way to dismiss the window.
    return WindowFrame({.title = "DEATH_TITLE", .hasCloseButton = false}, {
        Icon("death_grave").Size(480, 280),
        Readout({}, HEADING.Sized(54)).Bind(win.titleTExt),
        Well({
            Row({.gap = 24}, {
                Icon("death_bag", 104),
                Column({.gap = 0}, {Label("DEATH_BAG_AT"), Readout({}, HEADING).Bind(win.deathLocation),
                                     Paragraph("DEATH_TOLL", NOTE, 660)}),
            }).Bind(win.deathWithBag),
            // As wide as the words of a sack, so that the window keeps its width either way.
            Paragraph("DEATH_NO_BAG", BODY, 660).Bind(win.deathWithoutBag),
        }).MinWidth(820),
        PrimaryButton("DEATH_RESURRECT").MinWidth(400).Bind(win.resurrectBtn),
    });
}
// clang-format on

} // namespace

void AddDeathWindow(const Gui& gui) {
    SceneNode& window = WindowView<WinDeath>(WindowType::Death, DeathWindow)
                            .Raised(draw_order::DEATH_WINDOW)
                            .BuildUnder(*gui.windows);
    window.AddComponent<Context>();
    window.AddComponent<DeathWndInstaller>().tabTemplate = Template::Get(DEATH_TAB_TEMPLATE);
}

} // namespace tide
