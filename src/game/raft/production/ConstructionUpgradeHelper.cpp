/*
 * Carries a construction through its upgrade: checks and payment, the running timer, and the swap
 * for the next grade. StartUpgrade stamps a start time on the construction, and both ways of
 * speeding up work by moving that stamp into the past. DoUpgrade then removes the old object and
 * puts a new one in its place, moving the stored items across. It does not look at the timer, so
 * the caller decides when it is due.
 */
#include "game/raft/production/ConstructionUpgradeHelper.h"

#include "game/data/GameProfile.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/data/rules/production/ProductionConfigExtension.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "platform/backend/Backend.h"

namespace tide {

namespace {

// Carries over only position and rotation, and does not put the result on the raft. Stored items
// are moved separately.
std::shared_ptr<GameConstruction> CreateInPlaceOf(const GameConstruction& old,
                                                  const models::ConstructionModel& model) {
    auto construction = GameConstruction::Instantiate(model, old.GetPosition());
    construction->SetRotation(old.GetRotation());
    return construction;
}

} // namespace

ConstructionUpgradeHelper::ConstructionUpgradeHelper(InventoryController& inventoryController,
                                                     GameRaft& gameRaft, GameProfile& gameProfile,
                                                     ProductionController& productionController)
    : _inventoryController(inventoryController), _gameRaft(gameRaft), _gameProfile(gameProfile),
      _productionController(productionController) {}

// A construction without a model counts as not high enough, which CanUpgrade relies on.
bool ConstructionUpgradeHelper::IsLevelEnough(const GameConstruction& construction) const {
    const models::ConstructionModel* model = construction.GetModel();
    return model && _gameProfile.GetPlayerInfo().GetLevel() >= model->upgrade.levelRequired;
}

bool ConstructionUpgradeHelper::CanUpgrade(const GameConstruction& construction,
                                           const records::Inventory* source) const {
    // IsLevelEnough has to stay ahead of the price check: it rejects a null model, which the last
    // line then dereferences.
    return !ConstructionUpgradeExtension::IsFullUpgrade(construction) && !HoldsProducts(construction) &&
           IsLevelEnough(construction) &&
           _inventoryController.IsResourcesEnough(construction.GetModel()->upgrade.price, source);
}

// Crafts count in any state, finished but not yet handed over too: the next grade starts with no queue.
bool ConstructionUpgradeHelper::HoldsProducts(const GameConstruction& construction) const {
    // A construction with no workstation record holds nothing and is free to upgrade.
    const auto workstation = _productionController.GetWorkstation(construction);
    return workstation && WorkstationExtension::HasAnyItemInSlot(*workstation);
}

bool ConstructionUpgradeHelper::StartUpgrade(GameConstruction& construction, records::Inventory* source) {
    if (!CanUpgrade(construction, source)) {
        return false;
    }
    // From here on CheckWorkstationCraft refuses new crafts, as it treats a start time other than
    // 0 as an upgrade under way.
    construction.SetUpgradeStartTime(Saturated(Backend::GetServerTime()));
    // The result is not checked because CanUpgrade has just confirmed the same price against the
    // same source.
    _inventoryController.TryToTakeResources(construction.GetModel()->upgrade.price, source);
    construction.InvokeConstructionUpgradeStarted();
    return true;
}

std::shared_ptr<GameConstruction> ConstructionUpgradeHelper::DoUpgrade(GameConstruction& construction) {
    if (construction.IsDestroyed()) {
        return nullptr;
    }
    // Holds the old construction alive after the raft lets go of it. It is still needed to place
    // the successor and to send the final event.
    const auto old = construction.shared_from_this();
    // Must precede the removal: ProductionController::ConstructionRemoved refunds or mails
    // whatever a storage still holds and then drops its record.
    auto storedItems = DetachStoredItems(*old);
    // The old piece leaves first so that its successor can stand on the same spot.
    _gameRaft.RemoveConstruction(old);
    const auto successor = PlaceSuccessor(*old);
    AttachStoredItems(*successor, std::move(storedItems));
    // Sent last, so listeners find the successor standing with its items inside.
    old->InvokeConstructionUpgradeFinished(successor);
    return successor;
}

std::shared_ptr<GameConstruction> ConstructionUpgradeHelper::PlaceSuccessor(const GameConstruction& old) {
    if (const models::ConstructionModel* nextGrade = old.GetModel()->upgrade.next) {
        const auto next = CreateInPlaceOf(old, *nextGrade);
        // Placed without force, so the next grade may be refused. The code then goes on to the
        // fallback.
        if (_gameRaft.TryToPlaceConstruction(next, /*force=*/false)) {
            return next;
        }
    }
    // A fresh object of the old grade, also used when there is no next grade. It is forced into
    // place so that a failed upgrade does not cost the player the construction.
    const auto fallback = CreateInPlaceOf(old, *old.GetModel());
    _gameRaft.PlaceConstruction(fallback, /*force=*/true);
    return fallback;
}

std::shared_ptr<records::Inventory>
ConstructionUpgradeHelper::DetachStoredItems(const GameConstruction& construction) {
    const auto storage = _productionController.GetExternalStorage(construction);
    if (!storage) {
        return nullptr;
    }
    auto items = storage->GetInventory().Share();
    // Leaves an empty inventory behind, so that the removal of the old construction finds nothing
    // to give back.
    storage->SetInventory(InventoryExtension::Create());
    return items;
}

void ConstructionUpgradeHelper::AttachStoredItems(const GameConstruction& construction,
                                                  std::shared_ptr<records::Inventory> items) {
    // Null items mean that the old construction had no storage, and the successor then keeps its
    // own inventory.
    if (const auto storage = _productionController.GetExternalStorage(construction); storage && items) {
        storage->SetInventory(std::move(items));
    }
}

void ConstructionUpgradeHelper::SpeedUpForAd(GameConstruction& construction) {
    // Skips no more than the time left: with 40 seconds to go and an ad worth 60, the start moves
    // back by 40. The max below turns a negative remainder into 0, so the start never moves
    // forward.
    const int skipped = std::min(ConstructionUpgradeExtension::UpgradeTimeLeft(construction),
                                 ProductionConfigExtension::GetSelected().speedUpAd);
    construction.SetUpgradeStartTime(construction.GetUpgradeStartTime() - std::max(skipped, 0));
}

ProductionStatus ConstructionUpgradeHelper::SpeedUpForGold(GameConstruction& construction) {
    return _productionController.SkipConstructionUpgradeForGold(&construction);
}

} // namespace tide
