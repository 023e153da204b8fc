/*
 * Checks which models hang on the hero's body for the items in his slots. The tests put an item in
 * a slot with Wear, let a few frames run in Settle so that the model can load, and read the mounts
 * back as strings of template names. They cover changes of item, a restart, swimming, working with
 * a tool and a tool that fails to load.
 */
#include "game/player/outfit/Outfit.h"
#include "scenarios/player/BodyScenario.h"

namespace tide {
namespace {

constexpr const char* SPEAR = "1046";
constexpr const char* CUTLASS = "1048";
constexpr const char* PALM_HAT = "1051";
constexpr const char* LEATHER_BOOTS = "1057";

class Dressing : public BodyScenario {
protected:
    /// The templates on a mount, joined by "+".
    static std::string On(std::string_view mount) {
        // An empty mount gives "", and two models give "A+B", so a model left over from an earlier
        // item shows up in a comparison.
        std::string names;
        for (const SceneNode* model : Get<Outfit>().GetMountByName(mount)->GetChildren()) {
            names += (names.empty() ? "" : "+") + model->GetTemplateName();
        }
        return names;
    }
    static std::string InHand() { return On(Outfit::PIVOT_RIGHT_HAND); }
    static std::string OnBack() { return On(Outfit::PIVOT_WEAPON_BACK); }

    void Settle() { driver->RunFrames(3); }
};

TEST_F(Dressing, HeShowsWhatHeWearsAlsoAfterARestart) {
    Wear(SlotType::Boots, LEATHER_BOOTS);
    Wear(SlotType::Weapon, SPEAR);
    Wear(SlotType::Weapon, CUTLASS); // Before the spear's model has arrived.
    Settle();
    EXPECT_EQ(InHand(), "ItemCutlass");
    EXPECT_NE(Hero().FindDescendant("KneeLeft")->FindDescendant("ItemLeatherBoots"), nullptr);
    EXPECT_NE(Hero().FindDescendant("KneeRight")->FindDescendant("ItemLeatherBoots"), nullptr);

    Wear(SlotType::Boots, PALM_HAT); // Another model, for another mount.
    Settle();
    EXPECT_EQ(On("pivot_foot"), "");
    EXPECT_EQ(On("pivot_head"), "ItemStrawHat");

    driver->Restart();
    AwaitHero();
    EXPECT_EQ(InHand(), "ItemCutlass");
    ItemInSlotExtension::RemoveItemFromSlot(Worn(SlotType::Weapon));
    // No frame runs between the removal and this check: the model has to leave the hand at once.
    EXPECT_EQ(InHand(), "");
}

TEST_F(Dressing, TheWeaponRidesOnHisBackWhileHeSwimsOrWorks) {
    Outfit& outfit = Get<Outfit>();
    Wear(SlotType::Weapon, SPEAR);
    const Vec3 deck = Hero().GetPosition();
    Settle();
    Hero().SetPosition({-6, -0.5f, 0});
    driver->Wait(0.5);
    // The hand stands before the slash and the back after it, so "/ItemSpear" means an empty hand.
    EXPECT_EQ(InHand() + "/" + OnBack(), "/ItemSpear");
    const SceneNode& back = *outfit.GetBackMount();
    const SceneNode& anchor = *back.FindDescendant(Outfit::PIVOT_WEAPON_BACK);
    EXPECT_LT(Distance(anchor.GetPosition(), back.GetPosition()), 0.001f);

    // Changed while the weapon rides on his back, so the cutlass, not the spear, must come to his
    // hand on deck.
    Wear(SlotType::Weapon, CUTLASS);
    Hero().SetPosition(deck);
    driver->Wait(0.5);
    EXPECT_EQ(InHand() + "/" + OnBack(), "ItemCutlass/");

    ASSERT_TRUE(outfit.MoveToolToBack());
    outfit.TakeTool("ItemShovel");
    Settle();
    EXPECT_EQ(InHand() + "/" + OnBack(), "ItemShovel/ItemCutlass");
    outfit.TakeToolFromBack();
    EXPECT_EQ(InHand() + "/" + OnBack(), "ItemCutlass/");
}

TEST_F(Dressing, AToolThatCannotBeLoadedStillAnswers) {
    std::vector<SceneNode*> answers;
    Get<Outfit>().TakeTool("NoSuchTool", {this, [&](SceneNode* model) { answers.push_back(model); }});
    Settle();
    // One answer, and it is null: a caller that waits for the model is told of the failure exactly
    // once.
    EXPECT_EQ(answers, std::vector<SceneNode*>{nullptr});
    ExpectError("NoSuchTool");
}

} // namespace
} // namespace tide
