/*
 * Builds a description of the player as named values and tells the analytics providers when it
 * changes. Day, statuses and settings are read once and then followed through events, which write
 * to the store silently. Raft, items, researches and recipes are collected on request as groups,
 * and each batch announces its properties one by one and then once as a whole. The work starts
 * when InjectHelper exists, either at once in Init or on its message.
 */
#include "game/services/analytics/AnalyticsUserPropertiesProcessor.h"

#include "engine/base/EnumNames.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/SettingsEvents.h"
#include "game/core/messages/LoadingMessages.h"
#include "game/core/messages/WorldMessages.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/records/Profile.h"
#include "game/data/rules/Currencies.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/fx/GraphicsQualityManager.h"
#include "game/fx/audio/AudioSettings.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/services/analytics/AverageFpsCounter.h"
#include "game/world/day/DayManager.h"
#include "platform/DeviceInfo.h"

namespace tide {

namespace {

// The statuses whose values are read at the start; later changes are not filtered by this list.
constexpr HeroStatType CollectableHeroStatTypes[] = {
    HeroStatType::Health, HeroStatType::Water,      HeroStatType::Food,      HeroStatType::Damage,
    HeroStatType::Armor,  HeroStatType::ResistCold, HeroStatType::ResistHot, HeroStatType::Parasites};

// The id comes first, so id "a1" with asset "Axe" gives "a1_Axe". The overloads below pass null
// down to here, so a missing research, recipe or item ends up as "None".
std::string NameOfItem(const models::ItemModel* item) {
    return item ? item->bexelId + "_" + item->assetName : "None";
}

std::string NameOfProduct(const models::RecipeModel* recipe) {
    return NameOfItem(recipe ? recipe->item.Get() : nullptr);
}

std::string NameOfProduct(const models::ResearchModel* research) {
    return NameOfProduct(research ? research->recipe.Get() : nullptr);
}

// Adds what the player's inventory holds to what lies in each production storage. The sum is a
// double and is cut only at the end, so fractions would add up first: 1.5 and 1.5 give 3, not 2.
int CountRestoring(HeroStatType status, const InventoryController& inventory,
                   const ProductionController& production) {
    double total = inventory.GetTotalStatusRestoreItems(status);
    for (const auto& storage : production.GetAllStorages()) {
        total += InventoryExtension::GetTotalStatusRestoreItems(storage->GetInventory(), status);
    }
    return TruncateToInt(total);
}

// Needs both controllers, as food and water are counted across both. If either is missing the
// whole group is empty, and the values stored earlier stay as they were.
AnalyticsValues DescribeItems() {
    const InventoryController* inventory = InjectHelper::GetInventoryController();
    const ProductionController* production = InjectHelper::GetProductionController();
    if (!inventory || !production) {
        return {};
    }
    TextList important;
    for (const models::ItemModel* item : inventory->GetItemsBySpecialType(ItemSpecialType::ImportantItem)) {
        important.push_back(NameOfItem(item));
    }
    return {{"InventorySize", inventory->GetTotalInventorySize()},
            {"Item_Gold", inventory->GetTotalItemsCountAvailableToTake(Currencies::GetGold())},
            {"Item_Energy", inventory->GetTotalItemsCountAvailableToTake(Currencies::GetEnergy())},
            {"Item_Food", CountRestoring(HeroStatType::Food, *inventory, *production)},
            {"Item_Water", CountRestoring(HeroStatType::Water, *inventory, *production)},
            {"ImportantItems", important}};
}

AnalyticsValues DescribeResearches() {
    const ProductionController* production = InjectHelper::GetProductionController();
    if (!production) {
        return {};
    }
    TextList available;
    for (const auto& research : production->GetAvailableResearches()) {
        available.push_back(NameOfProduct(research->GetModel()));
    }
    // With no research under way the name is "None", so the property is overwritten and does not
    // keep the last research.
    return {{"ResearchCurrent", NameOfProduct(production->GetCurrentResearch())},
            {"ResearchesAvailableCount", static_cast<int>(available.size())},
            {"ResearchesAvailableList", available}};
}

AnalyticsValues DescribeRecipes() {
    const ProductionController* production = InjectHelper::GetProductionController();
    if (!production) {
        return {};
    }
    TextList known;
    for (const auto& recipe : production->GetAllRecipes()) {
        known.push_back(NameOfProduct(recipe->GetModel()));
    }
    return {{"RecipesCount", static_cast<int>(known.size())}, {"RecipesList", known}};
}

// The test receives the construction's model, not the construction, so both a lambda and a plain
// function on models fit.
template <class Test> int CountConstructions(const GameRaft& raft, Test test) {
    const auto passes = [&](const auto& construction) { return test(construction->GetModel()); };
    return static_cast<int>(std::ranges::count_if(raft.GetConstructions(), passes));
}

// Compares models by address and keeps the order of first appearance: wall, floor, wall gives
// wall, floor. The search is linear in the number of different models.
TextList ListDistinctConstructions(const GameRaft& raft) {
    std::vector<const models::ItemModel*> seen;
    TextList names;
    for (const auto& construction : raft.GetConstructions()) {
        if (std::ranges::count(seen, construction->GetModel()) == 0) {
            names.push_back(NameOfItem(seen.emplace_back(construction->GetModel())));
        }
    }
    return names;
}

} // namespace

// If InjectHelper is already there, everything starts now. Otherwise two separate signals are
// awaited: its message starts the collecting, and the player's spawn creates the frame counter.
void AnalyticsUserPropertiesProcessor::Init() {
    if (InjectHelper::HasInstance()) {
        Begin();
        CreateFpsCounter();
        return;
    }
    _injectHelperInstantiatedToken =
        MessageHub::Subscribe<InjectHelperInstantiated>({this, &AnalyticsUserPropertiesProcessor::Begin});
    GlobalEvents::Hero().PlayerWasSpawned.Add({this, &AnalyticsUserPropertiesProcessor::CreateFpsCounter});
}

void AnalyticsUserPropertiesProcessor::Begin() {
    // Without this, a further message would run Begin again and register every handler below a
    // second time.
    MessageHub::Unsubscribe(_injectHelperInstantiatedToken);
    FollowDayAndStatuses();
    FollowSettings();
    userProperties.Set("InstallerName", DeviceInfo::GetInstallerName());
    userProperties.Set("InstallMode", DeviceInfo::GetInstallMode());
    // Comes last so that the announcement which ends the batch finds day, statuses, settings and
    // install data already in the store.
    CollectAll();
}

void AnalyticsUserPropertiesProcessor::CreateFpsCounter() {
    // Removed on the first spawn, since otherwise each respawn would add another node and counter.
    GlobalEvents::Hero().PlayerWasSpawned.Remove({this, &AnalyticsUserPropertiesProcessor::CreateFpsCounter});
    SceneNode& node = SceneNode::Create("FPS Counter");
    node.KeepAcrossLoads();
    _fpsCounter = node.AddComponent<AverageFpsCounter>();
}

void AnalyticsUserPropertiesProcessor::FollowDayAndStatuses() {
    // The manager may not exist yet; the subscription below is made regardless, so the first
    // change of day then fills the property in.
    if (const DayManager* day = DayManager::GetInstance()) {
        userProperties.Set("Day", day->GetDayCounter());
    }
    MessageHub::Subscribe<DayCountChanged>(
        {this, [this](const DayCountChanged& day) { userProperties.Set("Day", day.content); }});

    // Serves both the first reading and the event, hence the unused old value. It writes to the
    // store directly, so a status that changes often causes no sending and travels with the next
    // batch or event that reads the store.
    const auto setStatus = [this](HeroStatType type, int /*oldValue*/, int value) {
        userProperties.Set("Stat_" + EnumName(type), value);
    };
    if (const StatusController* statuses = InjectHelper::GetStatusController()) {
        for (const HeroStatType type : CollectableHeroStatTypes) {
            setStatus(type, 0, statuses->GetStatusValue(type));
        }
    }
    GlobalEvents::Hero().StatusWasChanged.Add({this, setStatus});
}

// Each setting has one setter, called once with the present value and then left on the event, so
// the first and later values share a name and a form.
void AnalyticsUserPropertiesProcessor::FollowSettings() {
    const auto setSound = [this](bool isOn) { userProperties.Set("SettingsSoundEnabled", isOn); };
    const auto setMusic = [this](bool isOn) { userProperties.Set("SettingsMusicEnabled", isOn); };
    const auto setGraphics = [this](Quality::Level level) {
        userProperties.Set("SettingsGraphicsLevel", EnumName(level));
    };
    setSound(SoundManager::IsEnabled());
    setMusic(MusicManager::IsEnabled());
    setGraphics(GraphicsQualityManager::GetCurrentLevel());
    GlobalEvents::Settings().SoundChanged.Add({this, setSound});
    GlobalEvents::Settings().MusicChanged.Add({this, setMusic});
    GlobalEvents::Settings().GraphicsLevelChanged.Add({this, setGraphics});
}

// Counts as a batch of one: both events are raised.
void AnalyticsUserPropertiesProcessor::SetUserProperty(const std::string& name, const AnalyticsValue& value) {
    SetUserPropertyInternal(name, value);
    AnyPropertiesChanged.Invoke();
}

void AnalyticsUserPropertiesProcessor::SetUserPropertyInternal(const std::string& name,
                                                               const AnalyticsValue& value) {
    // Stored before the event is raised, so a listener that looks into the store finds the new
    // value.
    userProperties.Set(name, value);
    OnePropertyChanged.Invoke(name, value);
}

// Writes all the groups and then raises AnyPropertiesChanged once, even if every group was empty.
// An empty group erases nothing: its properties keep their last values.
void AnalyticsUserPropertiesProcessor::SetUserProperties(std::initializer_list<AnalyticsValues> groups) {
    for (const AnalyticsValues& group : groups) {
        for (const auto& [name, value] : group) {
            SetUserPropertyInternal(name, value);
        }
    }
    // The frame rate is refreshed with every batch but bypasses OnePropertyChanged, so just the
    // listeners that read the whole store see it. When Init begins at once, the first batch goes
    // without it, because the counter is created after Begin.
    if (_fpsCounter) {
        userProperties.Set("AverageFPS", _fpsCounter->GetMeasuredFps());
    }
    AnyPropertiesChanged.Invoke();
}

// Passes four groups in one call, so listeners to AnyPropertiesChanged are called once and not
// four times.
void AnalyticsUserPropertiesProcessor::CollectAll() {
    SetUserProperties({DescribeRaft(), DescribeItems(), DescribeResearches(), DescribeRecipes()});
}

void AnalyticsUserPropertiesProcessor::CollectRaft() {
    SetUserProperties({DescribeRaft()});
}

void AnalyticsUserPropertiesProcessor::CollectItems() {
    SetUserProperties({DescribeItems()});
}

void AnalyticsUserPropertiesProcessor::CollectResearches() {
    SetUserProperties({DescribeResearches()});
}

void AnalyticsUserPropertiesProcessor::CollectRecipes() {
    SetUserProperties({DescribeRecipes()});
}

// Describes without storing, but reads the store to learn which construction types were reported
// before.
AnalyticsValues AnalyticsUserPropertiesProcessor::DescribeRaft() const {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    if (!raft) {
        return {};
    }
    AnalyticsValues group;
    for (const ConstructionType type : EnumValues<ConstructionType>()) {
        const std::string name = "ConstructionsCount_" + EnumName(type);
        const int count =
            CountConstructions(*raft, [type](const auto* model) { return model->type == type; });
        // A zero is written only over an earlier count. If two walls were reported and both are
        // gone, the property must become 0 or it would stay at 2; a type that was never built adds
        // no property.
        if (count > 0 || userProperties.Find(name)) {
            group.Set(name, count);
        }
    }
    group.Set("ConstructionsList", ListDistinctConstructions(*raft));
    group.Set("ConstructionsCount", static_cast<int>(raft->GetConstructions().size()));
    group.Set("WorkstationsCount", CountConstructions(*raft, &ItemModelExtension::HasProductionAction));
    group.Set("StoragesCount", CountConstructions(*raft, &ItemModelExtension::HasBagAction));
    return group;
}

} // namespace tide
