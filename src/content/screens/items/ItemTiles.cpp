#include "content/screens/items/ItemWidgets.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "game/core/scene/ObjectId.h"
#include "game/ui/badges/CraftNotificators.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/craft/CraftItemBeh.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/ItemIcon.h"
#include "game/ui/windows/items/ItemPriceIcon.h"
#include "game/ui/windows/items/RecipeItemBeh.h"
#include "game/ui/windows/items/slots/DragAndDrop.h"
#include "game/ui/windows/items/slots/EquipSlotBeh.h"
#include "game/ui/windows/items/slots/ItemBeh.h"

namespace tide {

using namespace kit;

namespace {

constexpr float SLOT_GAP = 8;
constexpr float RECIPE_SIZE = 144;
/// From a tile's right side to its count's.
constexpr float COUNT_INSET = 9;
/// Of a tile's size, its count's type.
constexpr float COUNT_TYPE_SHARE = 0.28f;
/// Of a tile's size, from its foot to its count's: as far as the count's outline reaches, so that the outline
/// stays inside the tile on the largest tiles too.
constexpr float COUNT_LIFT = COUNT_TYPE_SHARE * 0.1f;

/// The `BaseItem` of a widget that has the parts of a tile.
void WireTile(BaseItem& item) {
    const SceneNode& node = item.GetNode();
    item.bg = node.FindDescendant("Background")->GetComponent<Image>();
    item.image = node.FindDescendant("Icon")->GetComponent<Image>();
    item.text = node.FindDescendant("Count")->GetComponent<Text>();
}

void WireBadge(ButtonNotificatorBase& badge) {
    badge.notificator = badge.GetNode().Find("Badge");
}

Widget DurabilityBar(float slotSize) {
    return Bar(ItemBeh::PROGRESS_COLOR_DURABILITY, {slotSize * 0.74f, 16})
        .Named("Durability")
        .Pin(anchor::BOTTOM, {0, 8})
        .Hidden();
}

/// Only its background takes touches, so an empty slot cannot be picked up.
Widget DraggableItem(float size) {
    const Widget tile = ItemTile(size)
                            .Edit<Image>([](Image& image) { image.raycastTarget = true; }, "Background")
                            .With<MyButton>([](MyButton& button) { button.longTapTime = 1; });
    return SelectableIn(tile, selection_group::SLOTS)
        .Fading()
        .With<DragHandlerBeh>()
        .Add({DurabilityBar(size)});
}

Widget SlotFrame(float size) {
    return Art("ui_slot_empty")
        .Named("Slot")
        .Touchable()
        .Size(size)
        .With<DropHandlerBeh>()
        .With<ItemSlotBeh>();
}

Widget InventorySlot() {
    const Widget item = View<ItemBeh>([](ItemBeh& view) {
        view.parentSlot = view.GetNode().GetParent();
        const Widget mark = Icon("ui_star", 34).Named("Blueprint").Pin(anchor::TOP_LEFT, {4, 4}).Hidden();
        return DraggableItem(INVENTORY_SLOT_SIZE)
            .At({})
            .Add({mark})
            .Bind(view.progressObject, "Durability")
            .Bind(view.progress, "Fill")
            .Bind(view.blueprintIcon, "Blueprint");
    });
    return SlotFrame(INVENTORY_SLOT_SIZE).Add({item});
}

Widget AddPocketPlace() {
    const Widget face = Art("ui_slot_accepting")
                            .Add({
                                Icon("ui_video", 58).At({-4, -6}),
                                Art("ui_round_positive")
                                    .Size(44)
                                    .Pin(anchor::TOP_RIGHT, {2, 2})
                                    .Add({Icon("ui_plus", 26).At({0, 2})}),
                            });
    return Pressable(face).Size(INVENTORY_SLOT_SIZE).Edit<MyButton>([](MyButton& button) {
        button.onClick.Add(
            {&button, [&button] { button.GetComponentInParent<InventoryView>()->OnAddNewSlot(); }});
    });
}

/// A place in the pockets or the backpack that holds nothing until it is opened, or a bigger bag comes.
Widget LockedPlace() {
    return Art("ui_slot_locked")
        .Size(INVENTORY_SLOT_SIZE)
        .Add({Icon("ui_lock", 48).At({0, -3})})
        .Fading(0.75f);
}

Widget RecycleOutput() {
    return View<BaseItem>([](BaseItem& item) {
        return Row({.gap = 10},
                   {Icon().Size(48).Bind(item.image), Readout("", LIGHT.Sized(34)).Bind(item.text),
                    Label("INVENTORY_LEFT_OVER", BODY.Sized(30))});
    });
}

Widget IngredientView(RecipeItemBeh& view) {
    view.bgGreen = Sprite::Get("ui_slot_accepting");
    view.bgRed = Sprite::Get("ui_slot_lacking");
    return RequirementTile();
}

Widget VendingItemView(VendingItemBeh& view) {
    const Widget sold =
        Art("ui_slot_locked", Color::White().WithAlpha(0.7f)).Add({Icon("ui_check", 72).At({})});
    // The mark veils the ware, but not its count, which stays readable over it.
    const auto underTheCount = [](SceneNode& tile) { tile.Find("Sold")->SetSiblingIndex(1); };
    return TappableItemTile(SLOT_SIZE)
        .Add({Widget(sold).Named("Sold").Fill().Bind(view.soldObject).Hidden()})
        .Do(underTheCount);
}

Widget RecipeView(CraftItemBeh& view) {
    const Widget lock = Art("ui_slot_locked", Color::White().WithAlpha(0.55f))
                            .Named("Lock")
                            .Fill(7)
                            .Add({Icon("ui_lock", 52).Pin(anchor::TOP_LEFT, {4, 4})})
                            .Bind(view.lockImage);
    return SelectableIn(TappableItemTile(RECIPE_SIZE), selection_group::RECIPES)
        .Add({lock, Badge().Pin(anchor::TOP_RIGHT, {-4, -4}).Hidden()})
        .With<ObjectId>()
        .With<CraftItemNotificator>(WireBadge);
}

/// The tile with the name of its product under the icon, a gap between them even where the name takes two
/// lines, as longer names do in Spanish.
Widget RecipeCard(CraftItemBeh& view) {
    constexpr float ICON_FOOT = 80; // From the card's foot.
    constexpr float NAME_TOP = RECIPE_CARD_SIZE.y - ICON_FOOT + 8;
    constexpr float COUNT_DROP = 22; // Below the icon's foot, to the count's.
    const auto raiseIcon = [](RectTransform& icon) { icon.Stretch({18, 12, 18, ICON_FOOT}); };
    const auto wireName = [](BaseItem& item) {
        item.text2 = item.GetNode().FindDescendant("Name")->GetComponent<Text>();
    };
    const Widget name = Paragraph({}, BODY.Sized(26)).Named("Name").Fill({8, NAME_TOP, 8, 6});
    // What one craft makes stands beside the foot of the raised icon, above the name, as far in from the
    // card's side as a tile's count. It stands low, level with the icon's foot: a picture that points up and
    // to the right, as an arrow, would run into a figure set higher beside it.
    const auto raiseCount = [](RectTransform& count) {
        count.Pin(anchor::BOTTOM_RIGHT, {-COUNT_INSET, ICON_FOOT - COUNT_DROP});
    };
    return RecipeView(view)
        .Add({name})
        .Edit<RectTransform>(raiseIcon, "Icon")
        .Edit<RectTransform>(raiseCount, "Count")
        .Edit<BaseItem>(wireName);
}

/// A tile with a `MyButton` whose background dips when pressed.
Widget PressableTile(Widget tile) {
    return Tappable(std::move(tile)).Edit<MyButton>([](MyButton& button) {
        button.pressedBody = button.GetNode().Find("Background");
    });
}

void Register(const char* name, Widget (*describe)()) {
    Template::Register(name, [describe](SceneNode& root) { describe().BuildOn(root); });
}

} // namespace

Widget kit::ItemTile(float size, std::string background) {
    const Color tint = background.empty() ? Color::Clear() : Color::White();
    // clang-format off
    return Widget("Item").Size(size).Add({
        Art(std::move(background), tint).Named("Background").Fill().Add({Icon().Fill(size / 9)}),
        Readout("", LIGHT.Sized(size * COUNT_TYPE_SHARE)).Named("Count").MaxWidth(size - 12)
            .Pin(anchor::BOTTOM_RIGHT, {COUNT_INSET, size * COUNT_LIFT}),
    }).With<BaseItem>(WireTile);
    // clang-format on
}

Widget kit::TappableItemTile(float size, std::string background) {
    return PressableTile(ItemTile(size, std::move(background)));
}

Widget kit::RequirementDisplay() {
    // The count stands on the cell's floor, clear of its frame and of its own outline's reach.
    constexpr float COUNT_FLOOR = 16;
    const auto raiseIcon = [](RectTransform& icon) { icon.Stretch({14, 16, 14, COUNT_FLOOR + 40}); };
    const auto centreCount = [](RectTransform& count) { count.Pin(anchor::BOTTOM, {0, COUNT_FLOOR}); };
    return ItemTile(INGREDIENT_SIZE)
        .Height(INGREDIENT_HEIGHT)
        .Edit<RectTransform>(raiseIcon, "Icon")
        .Edit<RectTransform>(centreCount, "Count")
        .Edit<Text>([](Text& count) { count.SetFontSize(32); });
}

Widget kit::RequirementTile() {
    return PressableTile(RequirementDisplay());
}

Widget kit::SelectableIn(Widget tile, std::string group, std::string selectedBackground) {
    return tile.With<SelectableItemBeh>([=](SelectableItemBeh& item) {
        item.itemTag = Assets::Get<Tag>(group);
        item.selectedBg = Sprite::Get(selectedBackground);
    });
}

Widget kit::PriceTag(float height, const TextStyle& look) {
    const auto describe = [height, look](BaseItem& item) {
        return Row({.gap = 4}, {Icon().Size(height).Bind(item.image),
                                Readout("", look.Sized(height * 0.6f)).Bind(item.text)});
    };
    return View<BaseItem>(describe).Named("Price").With<ItemPriceIcon>();
}

Widget kit::EquipmentSlot(int slotIndex, std::string silhouette, float size) {
    const Widget item = View<EquipSlotBeh>([=](EquipSlotBeh& view) {
        view.slotIndex = slotIndex;
        view.defaultSprite = Sprite::Get(silhouette);
        view.canReceveItemBg = Sprite::Get("ui_slot_accepting");
        view.normalBg = Sprite::Get("ui_slot");
        view.itemSlotBeh = view.GetComponentInParent<ItemSlotBeh>();
        return DraggableItem(size).At({}).Bind(view.progressObject, "Durability").Bind(view.progress, "Fill");
    });
    return SlotFrame(size).Add({item});
}

Widget kit::WithSlotPool(Widget window, int initialSize) {
    return window.With<Context>().With<InventoryViewInstaller>(
        [initialSize](InventoryViewInstaller& installer) {
            installer.slotTemplate = Template::Get(item_template::SLOT);
            installer.inititalPoolSize = initialSize;
        });
}

Widget kit::SlotGrid(int columns) {
    return Grid({.columns = columns, .size = Vec2(INVENTORY_SLOT_SIZE), .gap = SLOT_GAP});
}

Widget kit::Captioned(std::string key, Widget content) {
    return Column({.gap = 4, .align = anchor::TOP_LEFT},
                  {Label(std::move(key), HEADING.Sized(30).Left()), std::move(content)});
}

Widget kit::InventoryGrids(InventoryView& view) {
    view.addSlotItem = Template::Get(item_template::ADD_POCKET);
    view.lockedItem = Template::Get(item_template::LOCKED_POCKET);
    view.backPackGhostSlot = Template::Get(item_template::MISSING_BAG_SLOT);
    // clang-format off
    return Column({.gap = 10, .align = anchor::TOP}, {
        Captioned("INVENTORY_POCKETS", SlotGrid().Named("Pockets").Bind(view.pockets)),
        Captioned("INVENTORY_BACKPACK", SlotGrid().Named("Backpack").Bind(view.backpack)),
    });
    // clang-format on
}

Widget kit::IngredientRow() {
    return Row({.gap = 12}, {}).Named("Ingredients").Height(INGREDIENT_HEIGHT);
}

Widget kit::WithCraftBadge(Widget button) {
    return button.Add({Badge().Hidden()}).With<CraftButtonNotificator>(WireBadge);
}

Widget kit::RecipeGrid(int columns) {
    return Grid({.columns = columns, .size = Vec2(RECIPE_SIZE)}).Named("Recipes");
}

void RegisterItemTemplates() {
    for (const char* group :
         {selection_group::SLOTS, selection_group::RECIPES, selection_group::CATEGORIES}) {
        Assets::Author<Tag>(group);
    }
    using namespace item_template;
    Register(SLOT, InventorySlot);
    Register(ICON, [] { return TappableItemTile().With<ItemIcon>(); });
    Register(ICON_WITH_AMOUNT, [] { return TappableItemTile().With<ItemIconWithAmount>(); });
    Register(VENDING_ITEM, [] { return View<VendingItemBeh>(VendingItemView); });
    Register(PRICE, [] { return PriceTag().With<DesignModelFactory1>(); });
    Register(PRICE_ON_PAPER, [] { return PriceTag(56, BODY).With<DesignModelFactory1>(); });
    Register(INGREDIENT, [] { return View<RecipeItemBeh>(IngredientView); });
    Register(RECIPE, [] { return View<CraftItemBeh>(RecipeView); });
    Register(RECIPE_CARD, [] { return View<CraftItemBeh>(RecipeCard); });
    Register(RECYCLE_OUTPUT, RecycleOutput);
    Register(ADD_POCKET, AddPocketPlace);
    Register(LOCKED_POCKET, LockedPlace);
    // Locked as the pockets are: a faded outline of a bag read as room to spare in a full one.
    Register(MISSING_BAG_SLOT, LockedPlace);
}

} // namespace tide
