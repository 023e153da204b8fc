/*
 * Drives a running game for the world tests: it starts on the raft, sails the hero between scenes
 * and sets him before objects. Trips go through the islands controller and end in `AwaitHeroIn`,
 * which holds the test until the new scene has a hero to move. The accessors at the end look the
 * game's services up on each call and keep nothing, so they need a launched game.
 */
#pragma once

#include "content/islands/kit/Island.h"
#include "engine/inject/Context.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/objects/SceneObjectBeh.h"
#include "game/world/travel/IslandsController.h"
#include "support/ScenarioTest.h"

namespace tide {

/// A new game, with the means to travel and to stand the hero before things.
class IslandScenario : public ScenarioTest {
protected:
    static constexpr const char* SHELL_BEACH = "IslandShellBeach";

    void SetUp() override {
        Launch();
        AwaitHeroIn("Raft");
    }

    // A timeout fails the test but, as a fatal assertion, returns from this function alone: the
    // caller runs on unless it checks.
    void AwaitHeroIn(const std::string& scene) {
        // The scene's name is not enough, since `Hero()` dereferences the player's transform.
        ASSERT_TRUE(
            driver->WaitUntil([&] { return driver->GetScene() == scene && Monitor().GetPlayerTrm(); }));
        driver->Wait(1.2);
    }

    void Land(const std::string& scene = SHELL_BEACH) {
        Islands().LaunchIsland(scene, "");
        AwaitHeroIn(scene);
    }

    /// An island of the test's own, under Shell Beach's saved record.
    void LandOnBareIsland(std::function<void(Island&)> furnish) {
        // The builder holds its own copy of `furnish`, as it can run again after this call has
        // returned; whatever `furnish` captures by reference must live as long.
        Scenes::Register("Bare", [furnish](Scene& scene) {
            Island island(scene, {.shore = {{-12, -12}, {12, -12}, {12, 12}, {-12, 12}}});
            island.SetSpawnPoint({0, -6});
            furnish(island);
        });
        ReturnToBareIsland();
    }

    void ReturnToBareIsland() {
        // The launch comes first, to choose the saved record; launched last, it would take the
        // hero to Shell Beach's own scene.
        Islands().LaunchIsland(SHELL_BEACH, "");
        Islands().ChangeScene("Bare");
        AwaitHeroIn("Bare");
    }

    void Leave() {
        Islands().ReturnToRaft();
        AwaitHeroIn("Raft");
    }

    /// Puts the hero south of the node, and walks him up to it.
    void Approach(const SceneNode& node) {
        // For a node at (4, 0, 4) he starts at (4, 0.4, 2.2), then W takes him towards +z.
        Hero().SetPosition(node.GetPosition() + Vec3(0, 0.4f, -1.8f));
        driver->Wait(0.3);
        driver->HoldKey(Key::W, 0.25);
        driver->Wait(0.4);
    }

    /// The first with that system name.
    template <class T = SceneObjectBeh> static T& ObjectNamed(const std::string& name) {
        const Ref<SceneNode> node = Scenes::FindNode("Static/" + name);
        return *Ref<T>(node->GetComponent<T>());
    }

    /// Each stack's item id and count, in slot order.
    static std::vector<std::pair<std::string, int>> ContentsOf(const ChestSceneObject& chest) {
        std::vector<std::pair<std::string, int>> contents;
        for (const auto& slot : chest.GetInventory()->GetItemSlots()) {
            // Empty slots are skipped, so stacks in slots 0 and 2 come out as entries 0 and 1.
            if (const records::ItemInSlot& stack = slot->GetItemInSlot(); stack.GetItem()) {
                contents.emplace_back(stack.GetItem()->bexelId, stack.GetCount());
            }
        }
        return contents;
    }

    static const models::ItemModel* Item(const char* id) {
        return DataEditor::GetModelByBexelId<models::ItemModel>(id);
    }
    static void Give(const char* id, int count) { Inventory().PickUpItem(Item(id), count); }
    static int Carried(const char* id) { return Inventory().GetCarriedCount(Item(id)); }
    static GameProfile& Profile() { return *GameData::GetGameProgress(); }
    static IslandsController& Islands() { return *InjectHelper::GetIslandController(); }
    static InventoryController& Inventory() { return *InjectHelper::GetInventoryController(); }
    static PlayerInteractionMonitor& Monitor() {
        return Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    }
    static SceneNode& Hero() { return *Monitor().GetPlayerTrm(); }
};

} // namespace tide
