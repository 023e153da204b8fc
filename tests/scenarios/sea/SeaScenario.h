/*
 * Puts a test on a raft whose sea has been emptied, then lets it place loot and act on it. Set-up
 * halts the spawner and disposes of what is afloat; a test then drops items through the raft's
 * spawn event and gets the resulting object back. Taps and keys go through the driver, while
 * counts, statuses and death go straight to the game's controllers. The helpers look things up in
 * the running scene, so the base set-up has to come first.
 */
#pragma once

#include "drive/driver/Survey.h"
#include "engine/inject/Container.h"
#include "engine/inject/Context.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/RaftEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/death/DeathController.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/sea/loot/LootSpawner.h"
#include "game/sea/loot/LootSpawnerBeh.h"
#include "game/ui/GUIManager.h"
#include "scenarios/player/HeroScenario.h"

namespace tide {

/// The first raft on a sea where nothing drifts but what a test puts there.
class SeaScenario : public HeroScenario {
protected:
    static constexpr const char* PLANK = "4";
    static constexpr const char* ENERGY = "742";
    static constexpr const char* LOST_MODEL = "NoSuchModel";

    void SetUp() override {
        HeroScenario::SetUp();
        // Stopped before the sweep, so that nothing new is put out between listing the loot and
        // disposing of it.
        Spawner().Stop();
        for (FloatingLootBeh* loot : Afloat()) {
            loot->Dispose();
        }
    }

    static LootSpawner& Spawner() {
        return Context::FindContainerFor(&Scenes::FindComponent<LootSpawnerBeh>()->GetNode())
            ->Resolve<LootSpawner>();
    }
    // Writes into the model itself, not into a copy, so whoever holds the same model sees the lost
    // asset name too.
    static void LoseModelOf(const models::ItemModel* item) {
        const_cast<models::ItemModel*>(item)->assetName = LOST_MODEL;
    }
    static InventoryController& Inventory() { return *InjectHelper::GetInventoryController(); }
    static const models::ItemModel* Item(const char* id) {
        return DataEditor::GetModelByBexelId<models::ItemModel>(id);
    }
    static int Count(const char* id) { return Inventory().GetCarriedCount(Item(id)); }
    static void Give(const char* id, int count) { Inventory().PickUpItem(Item(id), count); }
    static std::vector<FloatingLootBeh*> Afloat() { return Scenes::FindComponents<FloatingLootBeh>(); }

    static FloatingLootBeh& Drop(const char* id, float x, float z) {
        const Vec3 place{x, -0.5f, z};
        GlobalEvents::Raft().ForceSpawnLoot.Invoke(ItemInSlotExtension::Create(Item(id), 1), place, {});
        // The event hands nothing back, so the new loot is taken to be the one closest to the
        // place. Loot already lying at that spot could be returned instead, and the sea must not
        // be empty here, as the minimum of an empty range is undefined.
        return *std::ranges::min(Afloat(), {}, [place](FloatingLootBeh* loot) {
            return Distance(loot->GetNode().GetPosition(), place);
        });
    }

    void TapOn(const Component& thing) {
        driver->RunFrames(3);
        driver->Tap(FindMiddle(thing.GetNode()).value());
    }

    [[nodiscard]] bool Reaches(const std::string& state, double patienceSeconds = 12) {
        return driver->WaitUntil([&] { return StateName() == state; }, patienceSeconds);
    }

    /// Whether a key moves the hero; he is put back afterwards.
    [[nodiscard]] bool HasControl() {
        const Vec3 start = Hero().GetPosition();
        driver->HoldKey(Key::A, 0.15);
        driver->Wait(0.1);
        // A short press must carry him more than 0.1 units; less counts as standing still.
        const bool hasMoved = Distance(start, Hero().GetPosition()) > 0.1f;
        Hero().SetPosition(start);
        return hasMoved && Monitor().CanInteract();
    }

    void DieAndRise() {
        InjectHelper::GetStatusController()->ChangeStatus(HeroStatType::Health, -1000, HeroStatType::Health);
        // Lets the death run its course before the resurrection is asked for.
        driver->Wait(3);
        Context::GetProjectContainer().Resolve<DeathController>().ResurrectPlayer();
        GUIManager::CloseWindow();
        driver->Wait(1.5);
    }
};

} // namespace tide
