#pragma once

#include "content/screens/kit/Kit.h"
#include "game/data/models/hero/HeroEnums.h"

namespace tide {

class InventoryView;

/// The names of the item views' templates, for the installers' pools.
namespace item_template {
inline constexpr const char* SLOT = "ItemSlotView";                ///< `ItemSlotBeh`
inline constexpr const char* ICON = "ItemIconView";                ///< `ItemIcon`
inline constexpr const char* ICON_WITH_AMOUNT = "ItemAmountView";  ///< `ItemIconWithAmount`
inline constexpr const char* VENDING_ITEM = "VendingItemView";     ///< `VendingItemBeh`
inline constexpr const char* PRICE = "ItemPriceView";              ///< `DesignModelFactory1`
inline constexpr const char* PRICE_ON_PAPER = "ItemPriceOnPaper";  ///< `DesignModelFactory1`
inline constexpr const char* INGREDIENT = "IngredientView";        ///< `RecipeItemBeh`
inline constexpr const char* RECIPE = "RecipeView";                ///< `CraftItemBeh`
inline constexpr const char* RECIPE_CARD = "RecipeCard";           ///< The same, with a name.
inline constexpr const char* RECYCLE_OUTPUT = "RecycleOutputView"; ///< `BaseItem`
inline constexpr const char* ADD_POCKET = "AddPocketPlace";
inline constexpr const char* LOCKED_POCKET = "LockedPocketPlace";
inline constexpr const char* MISSING_BAG_SLOT = "MissingBagPlace";
} // namespace item_template

/// The names of the `Tag`s within which one view is selected.
namespace selection_group {
inline constexpr const char* SLOTS = "SlotSelection";
inline constexpr const char* RECIPES = "RecipeSelection";
inline constexpr const char* CATEGORIES = "CategorySelection";
} // namespace selection_group

void RegisterItemTemplates();

namespace kit {

inline constexpr float INVENTORY_SLOT_SIZE = 100;
inline constexpr float ITEM_SIZE = 112;
inline constexpr float INGREDIENT_SIZE = 128;
inline constexpr float INGREDIENT_HEIGHT = 152;
/// Of the panel that describes the selected item.
inline constexpr float DETAILS_WIDTH = 520;

// Single items

/// A `BaseItem` that lets touches through: an icon and a count on `background`, which may be empty.
/// Parts: "Background", "Icon", "Count".
Widget ItemTile(float size = ITEM_SIZE, std::string background = "ui_slot");
/// An `ItemTile` with a `MyButton`.
Widget TappableItemTile(float size = ITEM_SIZE, std::string background = "ui_slot");
/// A `BaseItem` whose text, such as "3/5", stands under the icon, and that lets touches through.
Widget RequirementDisplay();
/// A `RequirementDisplay` with a `MyButton`.
Widget RequirementTile();
/// Gives a tappable `BaseItem` a `SelectableItemBeh` of one of the `selection_group`s.
Widget SelectableIn(Widget tile, std::string group, std::string selectedBackground = "ui_slot_selected");
/// An `ItemPriceIcon`: an icon, then a count in `look`'s colour, as `LIGHT` or on a pale page `BODY`, or red.
Widget PriceTag(float height = 56, const TextStyle& look = LIGHT);
/// What the hero has in the equipment slot of that index, in a slot that takes drops.
Widget EquipmentSlot(int slotIndex, std::string silhouette, float size = ITEM_SIZE);

// Slots

/// Makes the widget a context with a pool of slot views: for the root of a window that draws slots.
Widget WithSlotPool(Widget window, int initialSize = 10);
/// For the views of `item_template::SLOT`. They are dragged, so do not put it in a scroll list.
Widget SlotGrid(int columns = 5);
/// A small heading over something.
Widget Captioned(std::string key, Widget content);
/// The hero's pockets over the backpack, 532 wide and some 840 high. `view` must be on an ancestor.
Widget InventoryGrids(InventoryView& view);

// Descriptions

/// The sizes of a status line's icon and type.
struct StatLook {
    float icon = 48;
    float value = 34;
    float name = 30;
};
/// A `StatusView` that shows its icon, its value and, if `isNamed`, its name.
Widget StatLine(HeroStatType type, bool isNamed = true, const StatLook& look = {});
/// A `HeroStatsBeh` with a line for each status, all hidden.
Widget StatLines(int columns = 1);
/// An `ItemDescriptionView`: the selected item's icon, name, text and stats, as wide as its column.
Widget ItemDescription(int statColumns = 1);
/// A panel, as high as its row, that describes and compares the touched item and holds the use, info and
/// discard buttons. Put it below the `InventoryView`'s node.
Widget ItemInspector();

// Recipes

/// For the views of `item_template::INGREDIENT`.
Widget IngredientRow();
/// For the views of `item_template::RECIPE`; put it in a `ScrollList`.
Widget RecipeGrid(int columns);
inline constexpr Vec2 RECIPE_CARD_SIZE{190, 198};
/// Gives the craft button, or a craft tab, its badge.
Widget WithCraftBadge(Widget button);
/// A `LockedRecipeInfo`, hidden.
Widget LockedRecipePanel();
/// A `LockedByLevelInfo`, hidden.
Widget LockedByLevelPanel();

} // namespace kit

} // namespace tide
