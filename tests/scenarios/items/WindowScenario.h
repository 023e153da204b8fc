/*
 * Puts a test in front of an open window with known goods on the hero and known constructions on
 * the raft. Build and FillPockets write to the raft and the pockets directly, Open closes whatever
 * was open before it shows the window, and Inspect then checks the texts on screen. A test sets up
 * its goods first and opens the window afterwards.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/ui/GUIManager.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/world/IslandScenario.h"

#include <cstdlib>

namespace tide {

/// A new game, with the means to try the windows that trade and store. Set TIDEWRACK_SHOTS to a folder to get
/// pictures.
class WindowScenario : public IslandScenario {
protected:
    static constexpr const char* GOLD = "134";
    static constexpr const char* PLANK = "4";
    static constexpr const char* ROPE = "1001";

    template <class Model> static const Model* Find(const char* id) {
        return DataEditor::GetModelByBexelId<Model>(id);
    }
    // at(0) throws when the path finds nothing, so a test that expects a node to be absent asks
    // Has instead.
    static SceneNode& NodeAt(std::string_view path) { return *FindNodesAt(path).at(0); }
    static bool Has(std::string_view path) { return !FindNodesAt(path).empty(); }
    static bool Shows(std::string_view text) { return FindText(text).has_value(); }
    static Vec2 PlaceIn(std::string_view grid, int index) {
        return FindMiddle(NodeAt(grid).GetChild(index)).value();
    }
    static records::Inventory& Pockets() { return Profile().GetHero().GetInventory(); }
    static int CountIn(const records::Inventory& inventory, const char* id) {
        return InventoryExtension::GetItemsCount(inventory, id);
    }

    // Each pocket slot gets 40 of item 1004, so none is left empty for a window to put goods in.
    static void FillPockets() {
        for (const auto& slot : Pockets().GetItemSlots()) {
            ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item("1004"), 40);
        }
    }

    static std::shared_ptr<GameConstruction> Build(const char* id) {
        auto construction = GameConstruction::Instantiate(*Find<models::ConstructionModel>(id), {0, 0});
        InjectHelper::GetGameRaft()->PlaceConstruction(construction, /*force=*/true);
        return construction;
    }

    void Open(WindowType type, const Value& setup = {}) {
        GUIManager::GetInstance()->CloseAll(true);
        GUIManager::OpenWindow(type, setup);
        driver->RunFrames(3);
    }

    void WatchAdvertisement() { driver->Wait(3.8); }

    void Inspect(const std::string& name) {
        driver->Wait(0.3);
        // EXPECT rather than ASSERT, so that one run reports each text that overflows and still
        // reaches the picture.
        for (const Text* text : NodeAt("Windows").GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->IsOverflowing()) << name << ": " << text->GetText();
        }
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            driver->Shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    /// Opens the window in Spanish, and leaves it open in English.
    void InspectInBothLanguages(const std::string& name, WindowType type, const Value& setup = {}) {
        // The language changes before Open, so the window opens with it in force. The name "Shop"
        // gives Shop-es.png and Shop-en.png.
        for (const std::string language : {"es", "en"}) {
            BackendLocalization::ChangeLanguage(language);
            Open(type, setup);
            Inspect(name + "-" + language);
        }
    }
};

} // namespace tide
