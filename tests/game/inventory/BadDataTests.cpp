// What the raft and the inventory make of a save and design data that do not agree.

#include "RaftServices.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/records/RecordJson.h"

namespace tide {
namespace {

using namespace ids;
using BadDataTest = RaftServicesTest;

TEST_F(BadDataTest, ConstructionsThatCannotStandAreLeftOutButStayInTheSave) {
    auto& saved = Get<GameProfile>().GetRaft().GetConstructions();
    saved.Add(
        records::FromJson<records::Construction>(R"({"id": 26, "durability": 5, "bexelIdModel": "x"})"));
    // This x is the lowest 32-bit integer, so a neighbouring cell to its left cannot be expressed.
    saved.Add(records::FromJson<records::Construction>(
        R"({"id": 27, "durability": 5, "bexelIdModel": "184", "position": {"x": -2147483648, "y": 0}})"));
    Restart(0);
    EXPECT_EQ(Raft().GetConstructions().size(), 25u);
    ExpectError("Construction 26 is left out");
    ExpectError("Construction 27 is left out");

    const auto box = Build(BOX, {0, 0});
    // The ids of the two left out stay taken, so the new box gets 28 and not 26.
    EXPECT_EQ(box->GetId(), 28u);
    Raft().RemoveConstruction(box);
    const auto& kept = Get<GameProfile>().GetRaft().GetConstructions();
    // The box is gone again, which leaves the 25 that stand and, after them, the two that were
    // left out.
    ASSERT_EQ(kept.GetCount(), 27);
    EXPECT_THAT(records::ToJson(*kept[25]), testing::HasSubstr(R"("bexelIdModel":"x")"));
    EXPECT_EQ(kept[26]->GetId(), 27u);
}

TEST_F(BadDataTest, AnUnknownBagKeepsWhatIsInIt) {
    Give(LEAF_PACK, 1);
    Put(*Hero().GetBag().GetItemSlots()[0], ROPE, 3);
    // Only the worn bag item is replaced by one without a model; the ropes already lie in the
    // bag's slots and must survive the restart.
    Worn(SlotType::Bag)
        .SetItemInSlot(records::FromJson<records::ItemInSlot>(R"({"count": 1, "bexelIdItem": "x"})"));
    Restart(0);
    EXPECT_EQ(Carried(ROPE), 3);
}

TEST_F(BadDataTest, ABarrelThatContainsItselfIsOpenedOnce) {
    const auto* barrel = ItemModelExtension::GetActionOfType<models::ItemActionBarrel>(Model(BARREL));
    // The cast changes the shared model in place, because the barrel reads its loot from there
    // when it is opened.
    auto& entries = const_cast<models::ItemsLoot&>(*barrel->loot).loot;
    models::Loot itself = entries.front();
    itself.item = ModelRef<models::ItemModel>(Model(BARREL));
    // A probability of -1 makes the entry a fixed one, so the barrel turns up in itself without
    // depending on chance.
    itself.probability = -1;
    entries.push_back(itself);

    Give(BARREL, 1);
    ExpectError("Item 1070 contains itself");
    // The rest of the loot must still be handed out despite the error.
    EXPECT_FALSE(pickUps.empty());
}

} // namespace
} // namespace tide
