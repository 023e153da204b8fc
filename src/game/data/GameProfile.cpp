/*
 * Answers questions about the loaded profile that take more than a plain getter, and forwards a
 * forced save to the storage. Gold and energy are counted from the hero's resources at each call,
 * so no second total has to be kept in step.
 */
#include "game/data/GameProfile.h"

#include "game/data/rules/Currencies.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "platform/backend/BackendStorage.h"

namespace tide {

namespace {

int CountCurrency(const records::Hero& hero, const models::ItemModel* currency) {
    // A currency absent from the design data counts as 0.
    return currency ? InventoryExtension::GetItemsCount(hero.GetResources(), currency) : 0;
}

} // namespace

std::shared_ptr<GameProfile> GameProfile::Instantiate(std::shared_ptr<records::Profile> profile) {
    return std::make_shared<GameProfile>(std::move(profile));
}

const models::LocationConfig* GameProfile::GetCurrentLocation() const {
    return GetLocation().GetCurrentLocation();
}

int GameProfile::GetGold() const {
    return CountCurrency(GetHero(), Currencies::GetGold());
}

int GameProfile::GetEnergy() const {
    return CountCurrency(GetHero(), Currencies::GetEnergy());
}

int GameProfile::GetHeroStatByType(HeroStatType type) const {
    const auto& statuses = GetStatus().GetStatuses();
    const int index = static_cast<int>(type);
    // The enum value is the index into the list, so both ends are checked.
    return index >= 0 && index < statuses.GetCount() ? statuses[index] : 0;
}

void GameProfile::UpdateResourcesTimer() {
    GetHero().SetLastResourcesRestore(Backend::GetServerTime());
}

void GameProfile::ForceSaveProgress() {
    BackendStorage::ForceSave();
}

} // namespace tide
