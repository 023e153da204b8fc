/*
 * Draws one random island from the offer in `_data` and counts down its remaining time. `Refresh`
 * fills the whole entry, while the updater, running only between `OnEnable` and `OnDisable`,
 * redraws just the time. An entry whose time is up disposes of itself from that same step. Clicks
 * are only passed on as events, so the listener decides whether a trip starts.
 */
#include "game/ui/windows/islands/RandomIslandEntryView.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/records/Islands.h"
#include "game/data/records/World.h"
#include "game/data/rules/world/TravelExtensions.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/items/BaseItem.h"
#include "platform/backend/Backend.h"

namespace tide {

namespace {

/// An island stays for its energy price times a drawn life, at most the longest the draw gives.
std::int64_t GetLongestStay(const models::IslandModel* island) {
    const models::GameConfig* config = DataEditor::GetGameConfig();
    if (!island || !config) {
        return 0;
    }
    // The price is widened before the multiplication, so whole numbers are multiplied in 64 bits.
    // A price of 20 and a longest life of 300 give 6000.
    return static_cast<std::int64_t>(IslandModelExtension::GetEnergyPrice(*island)) *
           config->randomIslands.lifeTime.max;
}

constexpr float TICK_SECONDS = 1;

} // namespace

const models::IslandModel* RandomIslandEntryView::GetIslandModel() const {
    return _data ? _data->GetIsland() : nullptr;
}

// Without a model the entry keeps whatever it showed before.
void RandomIslandEntryView::Refresh() {
    const models::IslandModel* island = GetIslandModel();
    if (!island) {
        return;
    }
    baseItem->SetImage(island->icon);
    baseItem->SetText(island->name.GetValue());
    SetDifficulty(*island);
    SetPriceText(*island);
    SetResourceIcons(*island);
    SetRequireIcons(*island);
    SetRemainingTime();
    if (deathBagOff) {
        // The flag is inverted: an island with `safeDeath` set hides the warning.
        deathBagOff->SetActive(!island->safeDeath);
    }
}

const models::Ingredient* RandomIslandEntryView::GetRequiredItem() const {
    return GetIslandModel() ? IslandModelExtension::GetFirstRequiredItem(*GetIslandModel()) : nullptr;
}

const models::Ingredient* RandomIslandEntryView::GetEnergyCost() const {
    return GetIslandModel() ? IslandModelExtension::GetEnergyIngredientPrice(*GetIslandModel()) : nullptr;
}

void RandomIslandEntryView::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
    _updater = container.ResolveShared<UpdateProcessHelper>();
    _resourceItemFactory = container.Resolve<ItemIcon::Factory>();
    _requiredItemFactory = container.Resolve<RecipeItemBase::Factory>();
    _gameProfile = &container.Resolve<GameProfile>();
}

void RandomIslandEntryView::OnCreate() {
    // `OnClick` is overloaded, so the lambda picks the form without arguments, which reports the
    // click with `isFree` false.
    toIslandButton->onClick.Add({this, [this] { OnClick(); }});
    difficiltyButton->onClick.Add({this, &RandomIslandEntryView::OnDifficultyClick});
}

void RandomIslandEntryView::OnEnable() {
    _updater->Start({this, &RandomIslandEntryView::Tick}, ProcessFlag::UI, {}, TICK_SECONDS);
}

void RandomIslandEntryView::OnDisable() {
    _updater->Stop();
}

void RandomIslandEntryView::SetRemainingTime() {
    // A missing offer counts as no time left, so it takes the same way out as an expired one. Past
    // the check below, `_data` is therefore known to be set.
    const int left = _data ? Backend::GetTimeLeft(_data->GetEndTime()) : 0;
    if (left <= 0) {
        Dispose();
        return;
    }
    remainTimeText->SetText(_localizer->GetText("REMAIN") + ": " +
                            TimeFormatter::GetTimeLeftString(left, GetLongestStay(_data->GetIsland())));
}

void RandomIslandEntryView::SetDifficulty(const models::IslandModel& island) {
    // The level is the child's index, so a difficulty of 2 leaves only the third child active. A
    // value outside the range of children hides them all.
    for (int level = 0; level < dificultyContainer->GetChildCount(); ++level) {
        dificultyContainer->GetChild(level).SetActive(level == island.difficulty);
    }
}

void RandomIslandEntryView::SetPriceText(const models::IslandModel& island) {
    buttonText->SetText(std::to_string(IslandModelExtension::GetEnergyPrice(island)));
}

void RandomIslandEntryView::SetResourceIcons(const models::IslandModel& island) {
    const models::LocationConfig* sea = _gameProfile->GetLocation().GetCurrentLocation();
    TransformExtensions::Fill(
        *resourcesContainer,
        IslandModelExtension::GetDropResources(island, sea), [this](const auto* item) -> auto& {
            return _resourceItemFactory->Create(item);
        });
}

void RandomIslandEntryView::SetRequireIcons(const models::IslandModel& island) {
    // This is a copy because the energy is struck from it for display, and the model's own price
    // must stay whole. Energy already stands on the button: a price of 20 energy and 2 planks
    // lists only the planks here.
    std::vector<models::Ingredient> items = island.price;
    std::erase_if(items,
                  [](const auto& part) { return part.item.Get() == InventoryController::ENERGY_ITEM(); });
    TransformExtensions::Fill(
        *requiredContainer,
        items, [this](const auto& item) -> auto& { return _requiredItemFactory->Create(item); });
    // The label follows the filtered list, so an island that costs nothing but energy shows no
    // heading over an empty row.
    textRequired->GetNode().SetActive(!items.empty());
}

// `RandomIslandEntryView::Construct` resolves both factories, so these bindings must be in place
// before an entry is constructed.
void RandomIslandItemInstaller::Install(Container& container) {
    container.Bind<ItemIcon::Factory>(PoolSettings{resourceItemTemplate.Get(), 1});
    container.Bind<RecipeItemBase::Factory>(PoolSettings{requiredItemTemplate.Get(), 0});
}

} // namespace tide
