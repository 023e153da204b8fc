/*
 * Plays at random with the hero's items, crafts, buildings, mail and deaths, and checks after
 * every step that the stock of items is as expected. A step that makes or destroys items enters
 * the change in the test's own ledger, while one that merely moves them enters nothing. The stock
 * is then counted anew from the slots and must equal the ledger, so a duplicated or lost item
 * shows at the step that caused it. A restart at the end repeats the count.
 */
#include "RaftServices.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/production/ConstructionUpgradeHelper.h"
#include "game/services/mail/MailBoxController.h"

namespace tide {
namespace {

using namespace ids;
using SharedSlot = std::shared_ptr<records::ItemSlot>;
/// Units, or durability, by item id. It holds no zeroes.
using Ledger = std::map<std::string, int>;

constexpr std::array ITEMS{PLANK, PLANK, SCRAP,     PALM_LEAF, ROPE,    NAILS,     STONE,    IRON_INGOT,
                           GOLD,  SPEAR, SCRAP_AXE, BISCUIT,   SEA_BAG, LEAF_PACK, RUSTY_KEY};
constexpr std::array RECIPES{MAKE_ROPE, MAKE_NAILS, MAKE_CLOTH, MAKE_SPEAR, MAKE_BOLTS};
constexpr std::array FURNITURE{BOX, WORKBENCH};

// A count that comes to zero is erased, so ledgers of the same stock compare equal: 5 planks in
// and 5 out leave no entry. A null item is skipped. A negative count stays, so spending more than
// was there shows in the comparison.
void Enter(Ledger& ledger, const models::ItemModel* item, int count) {
    if (item && (ledger[item->bexelId] += count) == 0) {
        ledger.erase(item->bexelId);
    }
}

void Enter(Ledger& ledger, const records::ItemSlot& slot, int sign = 1) {
    Enter(ledger, slot.GetItemInSlot().GetItem(), sign * slot.GetItemInSlot().GetCount());
}

/// Plays at random, and keeps its own books of what each step may make or destroy.
class RandomPlayTest : public RaftServicesTest, public testing::WithParamInterface<int> {
protected:
    void Step() {
        using Self = RandomPlayTest;
        static constexpr std::pair<void (Self::*)(), int /*weight*/> STEPS[]{{&Self::PickUpSomething, 25},
                                                                             {&Self::Move, 30},
                                                                             {&Self::Craft, 15},
                                                                             {&Self::Claim, 8},
                                                                             {&Self::Place, 5},
                                                                             {&Self::Stash, 3},
                                                                             {&Self::Upgrade, 5},
                                                                             {&Self::Discard, 5},
                                                                             {&Self::TakeMail, 3},
                                                                             {&Self::Die, 1}};
        int roll = _dice.Range(0, 100);
        for (const auto& [step, weight] : STEPS) {
            // The weights add up to 100 and the roll is 0 to 99, so every roll finds a step; a
            // changed weight must be made up for by another. A roll of 60 goes to 35, then 5, then
            // -10, and lands on Craft.
            if ((roll -= weight) < 0) {
                return (this->*step)();
            }
        }
    }

    Ledger TakeStock() {
        Ledger stock;
        for (const SharedSlot& slot : ListMovableSlots()) {
            Enter(stock, *slot);
        }
        for (const auto* other : {&Hero().GetResources(), &Get<GameProfile>().GetMailBox()}) {
            for (const SharedSlot& slot : other->GetItemSlots()) {
                Enter(stock, *slot);
            }
        }
        // Craft enters the product as soon as a job is started, so the stock agrees only if the
        // workstations' slots are counted too.
        for (const auto& workstation : Get<GameProfile>().GetProduction().GetWorkstations()) {
            for (const auto& slot : workstation->GetSlots()) {
                Enter(stock, slot->GetItemSlot());
            }
        }
        return stock;
    }

    /// Compares the live board with one built afresh from the list.
    bool BoardAgreesWithTheList() {
        Board fresh(Raft());
        for (int x = -4; x <= 4; ++x) {
            for (int y = -4; y <= 4; ++y) {
                if (fresh.GetBoardCell({x, y}, true)->GetFlags() !=
                    Raft().GetBoard().GetBoardCell({x, y}, true)->GetFlags()) {
                    return false;
                }
            }
        }
        return std::ranges::equal(Raft().GetConstructions(), Get<GameProfile>().GetRaft().GetConstructions(),
                                  [](auto& live, auto& saved) { return live->GetId() == saved->GetId(); });
    }

    int CountSlotsOfWornBag() {
        const auto* bag = ItemModelExtension::GetBagAction(Worn(SlotType::Bag).GetItemInSlot().GetItem());
        return bag ? bag->slotsCount : 0;
    }

    Ledger books;
    std::map<std::string, int> done; ///< How often each rare step succeeded.

private:
    // The upper bound of the dice is exclusive, so the size itself can be passed. The list must
    // not be empty. A drawn slot is returned as a copied shared pointer, which keeps it alive.
    template <class List> auto Pick(const List& list) {
        return list[_dice.Range(0, static_cast<int>(list.size()))];
    }

    std::shared_ptr<GameConstruction> PickFurniture() {
        const auto furniture =
            Raft().GetConstructions([](const GameConstruction& it) { return !it.IsBase(); });
        return furniture.empty() ? nullptr : Pick(furniture);
    }

    std::vector<SharedSlot> ListMovableSlots() {
        std::vector inventories{&Hero().GetInventory(), &Hero().GetBag(), &Hero().GetEquippedItems(),
                                &Hero().GetDeathBag().GetInventory()};
        for (const auto& storage : Items().GetAllStorages()) {
            inventories.push_back(&storage->GetInventory());
        }
        std::vector<SharedSlot> slots;
        for (const records::Inventory* inventory : inventories) {
            slots.insert(slots.end(), inventory->GetItemSlots().begin(), inventory->GetItemSlots().end());
        }
        return slots;
    }

    void Spend(std::span<const models::Ingredient> price) {
        for (const models::Ingredient& ingredient : price) {
            Enter(books, ingredient.item, -ingredient.count);
        }
    }

    void PickUpSomething() {
        const models::ItemModel* item = Model(Pick(ITEMS));
        const int offered = _dice.Range(1, item->maxStack == 1 ? 3 : 41);
        int left = offered;
        // What did not fit stays in left: of 30 offered with 12 left over, 18 are entered.
        Items().PickUpItem(item, left);
        Enter(books, item, offered - left);
    }

    void Move() {
        const auto slots = ListMovableSlots();
        // Drawn in a statement of its own, because two draws among the arguments of one call have
        // no fixed order and a seed could then play differently elsewhere. Both draws may give the
        // same slot. Done or refused, a move must keep the stock.
        const SharedSlot from = Pick(slots);
        Items().MoveItemToAnotherSlot(*from, *Pick(slots));
    }

    void Discard() {
        const SharedSlot slot = Pick(ListMovableSlots());
        // The copy is taken first, because after a successful removal the slot no longer tells
        // which item and count to enter.
        const auto stack = ItemInSlotExtension::Clone(slot->GetItemInSlot());
        if (Items().RemoveItem(*slot) == InventoryError::None) {
            Enter(books, stack->GetItem(), -stack->GetCount());
        }
    }

    void Craft() {
        const models::RecipeModel* recipe = Recipe(Pick(RECIPES));
        const ProductionStatus status = Production().CraftRecipe(recipe, PickFurniture().get());
        if (status == ProductionStatus::Completed || status == ProductionStatus::Started) {
            // Price and product are entered together, even for a job that is merely started, so
            // the later Claim has nothing to enter.
            Spend(recipe->ingredients);
            // A spear is counted by durability, so a new one enters as a full maxStack instead of
            // the recipe's amount.
            Enter(books, recipe->item,
                  recipe->item == Model(SPEAR) ? recipe->item->maxStack : recipe->amount);
            ++done[status == ProductionStatus::Started ? "queue" : "craft"];
        }
    }

    void Claim() {
        Time::Skip(_dice.Range(0, 10));
        for (const auto& workstation : Get<GameProfile>().GetProduction().GetWorkstations()) {
            WorkstationExtension::Refresh(*workstation);
            auto& products =
                WorkstationExtension::GetCraftCompletedSlot(*workstation)->GetItemSlot().GetItemInSlot();
            // The pick-up lowers this same stack, so its count has to be saved before. With 10
            // ready and room for 4, 6 remain and 4 are reported as claimed.
            const int before = products.GetCount();
            Items().PickUpItem(products);
            WorkstationExtension::ItemsClaimed(*workstation, before - products.GetCount());
        }
    }

    void Place() {
        const auto* model = Model<models::ConstructionModel>(Pick(FURNITURE));
        const auto construction =
            GameConstruction::Instantiate(*model, {_dice.Range(-3, 4), _dice.Range(-3, 4)});
        construction->SetRotation(static_cast<RotationType>(_dice.Range(0, 4)));
        Raft().TryToPlaceConstruction(construction, /*force=*/false);
    }

    void Stash() {
        const auto construction = PickFurniture();
        if (construction && Production().CanPutIntoInventory(*construction) == InventoryError::None) {
            Raft().RemoveConstruction(construction);
        }
    }

    void Upgrade() {
        const auto construction = PickFurniture();
        if (construction && Get<ConstructionUpgradeHelper>().StartUpgrade(*construction)) {
            Spend(construction->GetModel()->upgrade.price);
            Get<ConstructionUpgradeHelper>().DoUpgrade(*construction);
            ++done["upgrade"];
        }
    }

    void TakeMail() {
        // Goes over a copied list, so taking an item may change the mail without upsetting the
        // loop. TakeStock counts the mail already, so nothing is entered.
        for (const SharedSlot& entry : Get<MailBoxController>().GetAllMail().ToVector()) {
            Get<MailBoxController>().TakeItem(*entry);
        }
    }

    /// Death wears the equipment, and replaces the earlier bag if there is anything left to drop: what stays
    /// with the hero does not count.
    void Die() {
        int stacksLeft = static_cast<int>(
            std::ranges::count_if(Items().GetAllSlotsToMoveToDeathBag(), [](const SharedSlot& slot) {
                return ItemSlotExtension::CanRemoveItem(*slot);
            }));
        for (const SharedSlot& slot : Hero().GetEquippedItems().GetItemSlots()) {
            const records::ItemInSlot& stack = slot->GetItemInSlot();
            if (ItemSlotExtension::CanRemoveItem(*slot) && slot->GetType() != SlotType::Bag) {
                // Wear is 3/10 of maxStack in whole numbers, capped at what is there: with a
                // maxStack of 50 it is 15, a stack with 10 left loses all 10, and a maxStack of 1
                // loses none.
                const int worn = std::min(stack.GetCount(), stack.GetItem()->maxStack * 3 / 10);
                Enter(books, stack.GetItem(), -worn);
                stacksLeft -= worn == stack.GetCount();
            }
        }
        for (const SharedSlot& slot : Hero().GetDeathBag().GetInventory().GetItemSlots()) {
            // With nothing left to drop the earlier bag survives, and a sign of 0 enters no
            // change.
            Enter(books, *slot, stacksLeft > 0 ? -1 : 0);
        }
        // Comes after the entries, which are worked out from the equipment and the earlier bag as
        // they were before death.
        Items().CreateDeathBag();
        ++done["death"];
    }

    RandomGenerator _dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomPlayTest, NoItemIsMadeOrLostAndTheBoardAgreesWithTheList) {
    Get<GameProfile>().GetPlayerInfo().SetLevel(6);
    books = TakeStock();
    for (int step = 0; step < 1500; ++step) {
        Step();
        // ASSERT leaves the test at the first disagreement, so the printed step is the one that
        // broke the books.
        ASSERT_EQ(TakeStock(), books) << "step " << step;
        ASSERT_TRUE(BoardAgreesWithTheList()) << "step " << step;
        ASSERT_EQ(Hero().GetBag().GetItemSlots().GetCount(), CountSlotsOfWornBag()) << "step " << step;
    }
    // The keys are queue, craft, upgrade and death, each made on its first success, so a size
    // below 4 means that one never came about.
    EXPECT_THAT(done, testing::SizeIs(4)) << "crafts of both kinds, upgrades and deaths all happened";

    Restart(0);
    EXPECT_EQ(TakeStock(), books);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1, 2, 3));

} // namespace
} // namespace tide
