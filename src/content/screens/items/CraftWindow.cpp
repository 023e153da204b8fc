/*
 * Lays out the craft window: category tabs over a scrolling grid of recipe cards, with the chosen
 * recipe's details beside them. The containers start empty, and `AuthorPools` gives the installer
 * the templates for tabs, cards and ingredients. The tab's template is defined here as well.
 */
#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/items/ItemWindows.h"
#include "engine/scene/Template.h"
#include "game/ui/windows/craft/CraftItemsView.h"
#include "game/ui/windows/craft/WinCraft.h"

namespace tide {

using namespace kit;

namespace {

// `RegisterCraftTemplates` and `AuthorPools` must use the same name, or the installer would ask
// for another template.
constexpr const char* CATEGORY_TEMPLATE = "CraftCategoryView";
constexpr float TAB_SIZE = 112;
// The tabs (112), the category's name (at least 56) and two gaps of 12 take 192 of this, leaving
// the cards 660 at most.
constexpr float PAGE_HEIGHT = 852;

Widget CategoryTab() {
    Widget tab =
        SelectableIn(TappableItemTile(TAB_SIZE, "ui_tab"), selection_group::CATEGORIES, "ui_tab_selected");
    return WithCraftBadge(tab.With<CraftCategoryButton>());
}

void AuthorPools(CraftWndInstaller& installer) {
    installer.craftItemTemplate = Template::Get(item_template::RECIPE_CARD);
    installer.recipeItemTemplate = Template::Get(item_template::INGREDIENT);
    installer.categoryTemplate = Template::Get(CATEGORY_TEMPLATE);
}

// clang-format off
Widget RecipeDetails(WinCraft& window) {
    // The craft button and the two locked panels share one place, 136 high. Both panels start
    // hidden, and swapping them with the button does not move the ingredients above.
    return Panel({.gap = 14, .padding = 28, .stretch = true}, {
        ItemDescription(2),
        Spacer(),
        Label("CRAFT_INGREDIENTS", HEADING.Sized(30)),
        IngredientRow().Bind(window.ingredientsContainer),
        Stack({.stretch = true}, {
            Row({
                KnownAs("CraftRecipeButton", PrimaryButton({}, "ui_hammer")).Named("Craft").MinWidth(400)
                    .Bind(window.craftButton).Bind(window.craftButtonText, "Label"),
            }),
            LockedRecipePanel(),
            LockedByLevelPanel(),
        }).Height(136),
    }).Width(680);
}

Widget CraftWindow(WinCraft& window) {
    // Sits on the window's own node, and has to exist before the grid below can be bound to its
    // `itemsContainer`.
    auto& list = window.GetNode().AddComponent<CraftItemsView>();
    list.namesCardsForTheirProducts = true; // The rod's card brings the hint on fishing.
    Widget cards = Grid({.columns = 4, .size = RECIPE_CARD_SIZE}).Named("Recipes");
    return WindowFrame({.title = "CRAFT_TITLE"}, {
        Row({.gap = 24, .stretch = true}, {
            Column({.gap = 12, .stretch = true}, {
                Row({.gap = 14}, {}).Named("Categories").Height(TAB_SIZE).Bind(window.categoriesContainer),
                Readout("", HEADING).Named("Category").MinHeight(56).Bind(window.categoryTitle),
                ScrollList(PAGE_HEIGHT, cards.Bind(list.itemsContainer)).Tall().MinWidth(836),
            }),
            RecipeDetails(window),
        }).Height(PAGE_HEIGHT),
    }).With<Context>().With<CraftWndInstaller>(AuthorPools);
}
// clang-format on

} // namespace

void RegisterCraftTemplates() {
    Template::Register(CATEGORY_TEMPLATE, [](SceneNode& root) { CategoryTab().BuildOn(root); });
}

void AddCraftWindow(const Gui& gui) {
    KnownAs("CraftCloseButton", WindowView<WinCraft>(WindowType::Craft, CraftWindow), "Close")
        .BuildUnder(*gui.windows);
}

} // namespace tide
