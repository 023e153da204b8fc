#include "content/screens/items/ItemWidgets.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/Scenes.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/windows/items/description/UseInfoDiscardButtonsView.h"
#include "scenarios/items/WindowScenario.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

/// A new game, with bandages in the first pocket.
class LockedLooksTest : public WindowScenario {
protected:
    /// Grey is the one look of a control that cannot be used, whatever its colour.
    static bool LooksLocked(const Selectable& control) {
        const auto images = control.GetNode().GetComponentsInChildren<Image>();
        return !images.empty() &&
               std::ranges::all_of(images, [](const Image* image) { return image->greyscale; });
    }
    static bool LooksUsable(const Selectable& control) {
        return std::ranges::none_of(control.GetNode().GetComponentsInChildren<Image>(),
                                    [](const Image* image) { return image->greyscale; });
    }

    static Selectable& Control(std::string_view path) { return *NodeAt(path).GetComponent<Selectable>(); }
};

TEST_F(LockedLooksTest, TheItemButtonsLookLockedExactlyWhileTheyCannotBeUsed) {
    ItemInSlotExtension::PutNewItemInSlot(Pockets().GetItemSlots()[0]->GetItemInSlot(), Item("1034"), 8);
    Open(WindowType::Inventory);
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "a bandage chosen" : "nothing chosen");
        if (chosen) {
            driver->Tap(PlaceIn("Pockets", 0));
            driver->RunFrames(3);
        }
        for (const char* button : {"Use", "Info", "Discard"}) {
            const Selectable& control = Control(std::string("UseInfoDiscardButtonsView/") + button);
            EXPECT_EQ(control.IsInteractable(), chosen) << button;
            EXPECT_TRUE(chosen ? LooksUsable(control) : LooksLocked(control)) << button;
        }
    }
}

TEST_F(LockedLooksTest, TheSettingsButtonsThatLeadNowhereLookLocked) {
    Open(WindowType::SettingsPopup);
    const SettingsPopup& popup = *Scenes::FindComponent<SettingsPopup>();
    for (const MyButton* button : {popup.developersButton.Get(), popup.contactUsButton.Get()}) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->IsInteractable()) << button->GetNode().GetPath();
        EXPECT_TRUE(LooksLocked(*button)) << button->GetNode().GetPath();
    }
}

TEST_F(LockedLooksTest, AnIngredientsCountStandsInsideItsCellClearOfTheFrame) {
    Build("1217"); // a workbench
    Open(WindowType::Workbench,
         InjectHelper::GetGameRaft()->GetGameConstruction(Find<models::ConstructionModel>("1217")));
    const auto cells = FindNodesAt("Ingredients/IngredientView");
    ASSERT_FALSE(cells.empty());
    for (SceneNode* cell : cells) {
        const Rect whole = RectTransform::Of(*cell).GetScreenRect();
        // The frame's ring is 7 reference pixels deep; as much again keeps the digits' outline off it.
        const float clearance = 14 * whole.size.x / kit::INGREDIENT_SIZE;
        const Rect count = RectTransform::Of(*cell->FindDescendant("Count")).GetScreenRect();
        EXPECT_GE(count.GetMin().y, whole.GetMin().y + clearance) << "on the bottom of the frame";
    }
}

// A lesson greys what it holds: the chosen tile's ring tells it from the others by its lightness too, not by
// its hue alone, or the recipe that the lesson has just chosen looks unchosen.
TEST_F(LockedLooksTest, AChosenTilesRingReadsAsChosenInGrey) {
    const auto ringLight = [](const char* sprite) {
        const Picture picture = Sprite::Get(sprite)->Rasterise(96);
        const Color ring = picture.GetPixel(2, picture.GetHeight() / 2);
        return (77 * ring.r + 150 * ring.g + 29 * ring.b) / 256;
    };
    EXPECT_GE(std::abs(ringLight("ui_slot_selected") - ringLight("ui_slot")), 0.18f);
}

} // namespace

} // namespace tide
