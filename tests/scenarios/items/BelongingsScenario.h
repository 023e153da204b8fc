/*
 * Starts a new game for the item tests and gives them short ways into its state and its screen.
 * SetUp launches and waits for the HUD; a test then writes stacks straight into the hero's slots
 * and reads nodes and texts back. The records are the live ones, so a change made through them is
 * seen by the game at once.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "support/ScenarioTest.h"

#include <cstdlib>

namespace tide {

/// A new game on the raft, whose pockets a test can fill. Set TIDEWRACK_SHOTS to a folder to get pictures.
class BelongingsScenario : public ScenarioTest {
protected:
    void SetUp() override {
        Launch({.size = {1600, 900}});
        // The text alone is not enough: it must belong to a button, so that a test can tap it
        // straight away.
        ASSERT_TRUE(driver->WaitUntil([] {
            const auto button = FindText("Bag");
            return button && button->isButton;
        }));
    }

    static records::Hero& GetHero() { return GameData::GetGameProgress()->GetHero(); }

    static records::ItemInSlot& StackIn(const records::Inventory& inventory, int index) {
        return inventory.GetItemSlots()[index]->GetItemInSlot();
    }

    static records::ItemInSlot& Pocket(int index) { return StackIn(GetHero().GetInventory(), index); }

    static void Put(records::ItemInSlot& stack, const char* itemId, int count) {
        ItemInSlotExtension::PutNewItemInSlot(stack, DataEditor::GetModelByBexelId<models::ItemModel>(itemId),
                                              count);
    }

    // An empty slot gives an empty string, which lets tests compare it like an id.
    static std::string IdOf(const records::ItemInSlot& stack) {
        return stack.GetItem() ? stack.GetItem()->bexelId : "";
    }

    // Takes the first match and throws when there is none.
    static SceneNode& NodeAt(std::string_view path) { return *FindNodesAt(path).at(0); }
    static bool Shows(std::string_view text) { return FindText(text).has_value(); }

    static void ExpectTextsFit(const std::string& name) {
        for (const Text* text : NodeAt("Windows").GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->IsOverflowing()) << name << ": " << text->GetText();
        }
    }

    void Inspect(const std::string& name) {
        driver->Wait(0.3);
        ExpectTextsFit(name);
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            driver->Shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }
};

} // namespace tide
