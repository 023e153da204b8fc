/*
 * Times the writing of one large profile as JSON. The profile is put together once, from resized
 * lists and parsed slots, before the timing starts. The chests on its islands are already text by
 * then, so the timed call handles them as strings and not as inventories.
 */
#include "engine/scene/Engine.h"
#include "game/data/records/Profile.h"
#include "game/data/records/RecordJson.h"

#include <benchmark/benchmark.h>

namespace tide {

namespace {

using namespace records;

void AddSlots(Inventory& inventory, int count) {
    for (int i = 0; i < count; ++i) {
        inventory.GetItemSlots().Add(
            FromJson<ItemSlot>(R"({"type":1,"itemInSlot":{"count":40,"bexelIdItem":"1011"}})"));
    }
}

/// Sixty objects, of which every sixth is a chest that keeps its inventory as text.
std::shared_ptr<IslandInfo> MakeExploredIsland() {
    const auto chest = Inventory::Instantiate();
    AddSlots(*chest, 8);
    auto island = IslandInfo::Instantiate();
    island->GetObjects().Resize(60);
    for (int i = 0; i < island->GetObjects().GetCount(); ++i) {
        // Objects 0, 6 and so on up to 54 are chests, ten to an island, each with eight slots in
        // its text.
        island->GetObjects()[i]->SetMeta(i % 6 == 0 ? ToJson(*chest) : R"({"count":3,"hits":2})");
    }
    return island;
}

/// A raft of the largest size with twenty full storages, every island explored and everything learned.
std::shared_ptr<Profile> MakeLateProfile() {
    auto profile = Profile::Instantiate();
    profile->GetRaft().GetConstructions().Resize(250);
    profile->GetProduction().GetRecipes().Resize(100);
    profile->GetQuestsInfo().GetClaimedQuests().Resize(60);
    // The hero's 50 slots and 20 storages of 30 make 650 slots to write as objects.
    AddSlots(profile->GetHero().GetInventory(), 50);
    profile->GetProduction().GetExternalStorage().Resize(20);
    for (const auto& storage : profile->GetProduction().GetExternalStorage()) {
        AddSlots(storage->GetInventory(), 30);
    }
    for (int i = 0; i < 15; ++i) {
        // Fifteen islands of sixty objects add 900 objects.
        profile->GetVisitedIslands().GetScenario().Add(MakeExploredIsland());
    }
    return profile;
}

void WriteLateProfile(benchmark::State& state) {
    const Engine engine{EngineOptions{}};
    const auto profile = MakeLateProfile();
    for (auto _ : state) {
        // Keeps the compiler from dropping a result that nobody reads.
        benchmark::DoNotOptimize(ToJson(*profile));
    }
    state.counters["bytes"] = static_cast<double>(ToJson(*profile).size());
}
BENCHMARK(WriteLateProfile)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tide
