#include "content/screens/SearchPanel.h"

#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Template.h"
#include "game/startup/GuiInstallers.h"
#include "game/ui/hud/search/SearchWidget_LockedState.h"
#include "game/ui/hud/search/SearchWidget_OpenState.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using namespace kit;

namespace {

constexpr const char* FOUND_ITEM_TEMPLATE = "SearchWidgetItem";
constexpr float ABOVE_BOTTOM_BAR = 268; // With room for the health bar of what is searched.
constexpr float ITEM_GAP = 8;
constexpr int TILES_SHOWN = 5;
/// Whole tiles only, whatever their number: the strip shows its last ones first and slides to its first,
/// which tells that there are more.
constexpr float LIST_WIDTH = TILES_SHOWN * TOUCH_SIZE + (TILES_SHOWN - 1) * ITEM_GAP;

// clang-format off
Widget SearchOffer(SearchWidget_LockedState& state) {
    // The mark shows only on a lock whose item the hero lacks, which cannot be worked: it is as grey as the
    // button it sits on, and asks for no tap.
    Widget missing = Badge("?").With<CanvasGroup>([](CanvasGroup& group) { group.greyscale = true; });
    const Widget face = Backed(ButtonSprite(Tone::Secondary), Stack({.padding = 8}, {
        ItemTile(TOUCH_SIZE - 8, "").Bind(state.buttonIcon),
    })).Bind(state.buttonImage).Add({missing.Bind(state.questionMark)});

    // The whole plate is the button: its words and its bar are read as part of it, and a tap on them starts
    // the search as one on its face does.
    return Stack({
        Pressable(Backed("ui_plate", Row({.padding = {14, 14, 28, 14}}, {
            face,
            Column({.gap = 8}, {
                Readout("", LIGHT).Bind(state.text),
                Bar(palette::LEAF_LIGHT, {300, 28}, 0).Bind(state.progressImage),
            }),
        }))).Named("SearchButton").Bind(state.button),
    });
}

Widget Findings(SearchWidget_OpenState& state) {
    return Backed("ui_plate", Row({.padding = 14}, {
        Widget("Viewport").Size(LIST_WIDTH, TOUCH_SIZE).Clipped().Bind(state.viewportLayoutElement).Add({
            Row({.gap = ITEM_GAP}, {}).Named("Items").Pin(anchor::RIGHT).Bind(state.itemContainer),
        }).Edit<LayoutElement>([](LayoutElement& viewport) { viewport.SetMinSize({0, TOUCH_SIZE}); }),
        PrimaryButton("UI/TAKE_ALL").Named("TakeAllButton").Bind(state.button),
    }));
}

Widget FoundItem(SearchWidgetItem& item) {
    return TappableItemTile(TOUCH_SIZE).Bind(item.baseItem).Bind(item.button).Add({
        Icon("ui_star", 34).Named("Blueprint").Pin(anchor::TOP_LEFT, {4, 4}).Hidden().Bind(item.blueprintIcon),
    });
}
// clang-format on

} // namespace

void AddSearchPanel(const Gui& gui) {
    gui.installer->searchWidgetItemTemplate = Template::Get(FOUND_ITEM_TEMPLATE);
    Stack({View<SearchWidget_LockedState>(SearchOffer), View<SearchWidget_OpenState>(Findings)})
        .Named("SearchWidget")
        .With<SearchWidget>()
        .Pin(anchor::BOTTOM, {0, ABOVE_BOTTOM_BAR})
        .BuildUnder(*gui.hud.root);
}

void RegisterSearchPanelTemplates() {
    Template::Register(FOUND_ITEM_TEMPLATE,
                       [](SceneNode& root) { View<SearchWidgetItem>(FoundItem).BuildOn(root); });
}

} // namespace tide
