/*
 * Lays out the page of random islands and registers the two templates that its list draws on. The
 * page is a caption above a stack of three layers: an empty list, the note for when there are no
 * islands, and a hidden legend of the difficulties. An entry looks up the required item's template
 * by name, so both registrations belong together. The builders bind widgets to fields of the view
 * they are given, and it is through those fields that the page is filled and switched later.
 */
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/travel/TravelScreens.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "game/ui/windows/islands/NoIslandsNote.h"
#include "game/ui/windows/islands/RandomIslandRequiredItem.h"
#include "game/ui/windows/islands/TabRandomIslands.h"
#include "game/ui/windows/items/BaseItem.h"

#include <array>

namespace tide {

using namespace kit;

namespace {

constexpr const char* REQUIRED_ITEM = "RandomIslandRequiredItem";
constexpr float ENTRY_WIDTH = 1320;
// Height of the caption, the gap and the list together: Page takes 44 and 8 off it, which leaves
// 648 for the scrolling part.
constexpr float LIST_HEIGHT = 700;
constexpr float CAPTION_HEIGHT = 44;
constexpr float CAPTION_GAP = 8;

struct Difficulty {
    const char* icon;
    const char* nameKey;
    const char* descriptionKey;
};

// The marks and the legend both walk this array, so a level added here appears in both, in the
// same order.
constexpr std::array DIFFICULTIES{
    Difficulty{"map_calm", "ISLAND_CALM", "ISLAND_CALM_DESC"},
    Difficulty{"map_danger", "DANGER", "DANGER_DESC"},
    Difficulty{"map_deadly", "DEADLY", "DEADLY_DESC"},
};

// Stacks all three levels in one place and hides none of them; Entry binds the stack to
// dificultyContainer, through which a single level can be picked out.
Widget DifficultyMarks() {
    Widget marks = Stack({});
    for (const Difficulty& level : DIFFICULTIES) {
        marks.Add({Row({.gap = 8},
                       {Icon(level.icon, 48), Label(level.nameKey, BODY.Sized(30)), Icon("ui_info", 36)})});
    }
    return marks;
}

/// Covers the page until it is tapped.
Widget DifficultyLegend() {
    Widget legend = Panel({.gap = 24, .padding = 48, .align = anchor::LEFT}, {});
    for (const Difficulty& level : DIFFICULTIES) {
        const Widget words =
            Column({.gap = 0, .align = anchor::LEFT},
                   {Label(level.nameKey, HEADING), Paragraph(level.descriptionKey, BODY.Left())});
        legend.Add({Row({.gap = 24}, {Icon(level.icon, 96), words})});
    }
    // The panel takes no touches itself, so a tap on the words closes the legend just as one on
    // the shade around them does.
    const Widget shade = Art("ui_plate").Named("Legend").Fill().Add({legend.At({}).Untouchable()});
    return Tappable(shade).Edit<MyButton>([](MyButton& button) {
        // Deactivates the node instead of destroying it, so that the reference kept in the tab's
        // difficulitiPopup can show the legend again.
        button.onClick.Add({&button, [&button] { button.GetNode().SetActive(false); }});
    });
}

// Hands the view both backgrounds and chooses neither, since the tile is built before it is known
// whether the player has the item.
Widget RequiredItem(RandomIslandRequiredItem& view) {
    view.bgGreen = Sprite::Get("ui_slot_accepting");
    view.bgRed = Sprite::Get("ui_slot_lacking");
    return ItemTile(TOUCH_SIZE);
}

// Supplies what goes into the entry's resource grid and required row, both of which Entry builds
// empty.
void AuthorPools(RandomIslandItemInstaller& installer) {
    installer.resourceItemTemplate = Template::Get(item_template::ICON);
    installer.requiredItemTemplate = Template::Get(REQUIRED_ITEM);
}

// clang-format off
Widget Entry(RandomIslandEntryView& entry) {
    // Added before the layout is described, because the picture and the title below bind straight
    // to this component's fields.
    auto& island = entry.GetNode().AddComponent<BaseItem>();
    entry.baseItem = island;
    return Panel({.padding = {20, 8, 28, 14}, .stretch = true}, {
        Row({.gap = 20}, {
            Icon().Size(200).Bind(island.image),
            Column({.gap = 0, .align = anchor::LEFT}, {
                Row({.gap = 24}, {
                    Readout("", HEADING.Sized(40)).Bind(island.text),
                    Pressable(DifficultyMarks().Bind(entry.dificultyContainer)).Named("Difficulty")
                        .Height(TOUCH_SIZE).Bind(entry.difficiltyButton),
                }),
                Grid({.columns = 6, .size = Vec2(TOUCH_SIZE), .gap = 6}).Bind(entry.resourcesContainer),
                Row({.gap = 8}, {Icon("death_grave", 44), Paragraph("MAP_DEATH_UNSAFE", NOTE.Left(), 560)})
                    .Named("NoBag").Bind(entry.deathBagOff),
            }).Wide(),
            Column({.gap = 4}, {
                Label("ISLAND_REQUIRES", NOTE).Bind(entry.textRequired),
                Row({.gap = 6}, {}).Bind(entry.requiredContainer),
            }),
            Column({.gap = 8}, {
                Readout("", BODY.Sized(30)).MaxWidth(280).Bind(entry.remainTimeText),
                PrimaryButton({}, "energy_icon").Named("Travel")
                    .Bind(entry.toIslandButton).Bind(entry.buttonText, "Label"),
            }).Width(280),
        }),
    }).Width(ENTRY_WIDTH).With<Context>().With<RandomIslandItemInstaller>(AuthorPools);
}

// Both messages are built and bound separately, so the choice between them is left to the note.
Widget NoIslands(NoIslandsNote& note) {
    return Column({
        Icon("map_whale", 300),
        Paragraph("RANDOM_ISLANDS_NOT_YET", BODY, 1200).Named("NotYet").Bind(note.beforeFirstLanding),
        Paragraph("RANDOM_ISLANDS_NONE", BODY, 1200).Named("None").Bind(note.betweenOffers),
    });
}

/// The chart names only the islands that stay, so the page says where the drifting ones are to be found.
Widget Page(TabRandomIslands& tab) {
    return Column({.gap = CAPTION_GAP, .stretch = true}, {
        Paragraph("RANDOM_ISLANDS_HERE", NOTE, ENTRY_WIDTH).Named("Here").Height(CAPTION_HEIGHT),
        Stack({.stretch = true}, {
            ScrollList(LIST_HEIGHT - CAPTION_HEIGHT - CAPTION_GAP,
                       Column({.gap = 12, .align = anchor::TOP}, {}).Named("Islands")
                           .Width(ENTRY_WIDTH).Bind(tab.container)),
            View<NoIslandsNote>(NoIslands).Named("NoIslands").At({}).Bind(tab.noIslandsGroup),
            DifficultyLegend().Do([&tab](SceneNode& legend) { tab.difficulitiPopup = legend; }).Hidden(),
        }).Tall(),
    });
}
// clang-format on

} // namespace

Widget kit::RandomIslandsPage() {
    return View<TabRandomIslands>(Page);
}

void RegisterRandomIslandTemplates() {
    // Registered under the same constant that AuthorPools looks up; the two must stay in step.
    Template::Register(REQUIRED_ITEM,
                       [](SceneNode& root) { View<RandomIslandRequiredItem>(RequiredItem).BuildOn(root); });
    Template::Register(RANDOM_ISLAND_ENTRY,
                       [](SceneNode& root) { View<RandomIslandEntryView>(Entry).BuildOn(root); });
}

} // namespace tide
