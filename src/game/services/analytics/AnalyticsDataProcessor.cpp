/*
 * Translates game events and messages into analytics calls. The constructor registers all the
 * listeners, grouped by subject; each handler builds an ordered parameter list and passes it to
 * SendEvent, which forwards it to the delegate. Many handlers also ask the shared collector to
 * refresh the user's properties, some of them without sending an event. The one piece of state
 * kept between events is the placement of the latest advertisement, which its later events need.
 */
#include "game/services/analytics/AnalyticsDataProcessor.h"

#include "engine/base/EnumNames.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/ProductionMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/core/messages/WorldMessages.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/StatusChange.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/records/Profile.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/progression/cutscenes/Cutscene.h"
#include "game/progression/tutorial/tutor/TutorStep.h"
#include "game/raft/GameConstruction.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/services/analytics/AnalyticsUserPropertiesProcessor.h"
#include "game/world/day/DayManager.h"

#include <fmt/core.h>

namespace tide {

namespace {

using Item = const models::ItemModel*;

std::string NameOf(Item item) {
    return ItemModelExtension::GetAssetNameForAnalytics(item);
}

// A null model gives an empty id, so the parameter is still sent and the set of keys stays the
// same.
std::string IdOf(const models::DesignModel* model) {
    return model ? model->bexelId : "";
}

AnalyticsValues Describe(Item item) {
    return {{"Name", NameOf(item)}, {"BexelId", IdOf(item)}};
}

// Works on its own copy of the parameters and appends the two workstation keys after those already
// there. A null workstation gets an empty id.
AnalyticsValues WithWorkstation(AnalyticsValues parameters, Item workstation) {
    parameters.Set("WorkstationName", NameOf(workstation));
    parameters.Set("WorkstationBexelId", IdOf(workstation));
    return parameters;
}

// Lets callers pass on a construction that may be absent: null in, null out.
Item ModelOf(const std::shared_ptr<GameConstruction>& construction) {
    return construction ? construction->GetModel() : nullptr;
}

// The flag becomes part of the event's name, not a parameter: "GameRated" with true gives
// "GameRated_withBg", with false "GameRated_noBg".
std::string WithBackground(const char* eventName, bool withBg) {
    return std::string(eventName) + (withBg ? "_withBg" : "_noBg");
}

} // namespace

// The collector and the delegate are set before any listener is registered, because the handlers
// use both. The collector is held by reference and must outlive this object.
AnalyticsDataProcessor::AnalyticsDataProcessor(AnalyticsUserPropertiesProcessor& collector,
                                               Send sendEventDelegate)
    : _userPropertiesCollector(collector), _sendEventDelegate(std::move(sendEventDelegate)) {
    FollowAdvertisements();
    FollowCombat();
    FollowProduction();
    FollowBelongings();
    FollowRaft();
    FollowTravel();
    FollowStory();
    FollowInterface();
}

// Unwraps the message, so handlers deal with its content alone. The handle is copied into the
// subscription and runs long after the caller has returned; it must not capture the caller's
// locals by reference.
template <class Message, class Handle> void AnalyticsDataProcessor::Follow(Handle handle) {
    MessageHub::Subscribe<Message>({this, [handle](const Message& message) { handle(message.content); }});
}

void AnalyticsDataProcessor::SendEvent(const std::string& name, const AnalyticsValues& parameters) const {
    _sendEventDelegate(name, parameters);
}

void AnalyticsDataProcessor::FollowAdvertisements() {
    // Makes a handler for an event that carries no placement of its own. The placement is read
    // when the handler runs, not when it is made, so it is the one OnAdStarted stored last. The
    // name is kept as a bare pointer, which is fine for literals but not for a temporary string.
    const auto report = [this](const char* name) {
        return [this, name] { SendEvent(name, {{"Placement", EnumName(_lastRewardedAdPlacement)}}); };
    };
    RewardedAdsManager::OnRewardedAdStarted().Add({this, &AnalyticsDataProcessor::OnAdStarted});
    RewardedAdsManager::OnRewardedAdReceivedRewardEvent().Add({this, report("RewardedVideoFinish")});
    RewardedAdsManager::OnRewardedAdClickedEvent().Add({this, report("RewardedVideoClick")});
}

// The custom data comes in two forms: a bare placement, or a SpeedUpCustomInfo that holds one
// along with the workstation and the time left. Data of another type sends no start event.
void AnalyticsDataProcessor::OnAdStarted(const Value& customData) {
    const auto* speedUp = customData.As<const SpeedUpCustomInfo>();
    // Points into the speed-up data or at the bare value, so the code below handles both alike.
    const auto* placement = speedUp ? &speedUp->placement : customData.As<const RewardedAdPlacement>();
    if (!placement) {
        return;
    }
    _lastRewardedAdPlacement = *placement;
    AnalyticsValues parameters{{"Placement", EnumName(*placement)}};
    if (speedUp) {
        // For a speed-up the order is Placement, WorkstationName, WorkstationBexelId, TimeLeft.
        // TimeLeft is in seconds.
        parameters = WithWorkstation(parameters, ModelOf(speedUp->construction));
        parameters.Set("TimeLeft", speedUp->timeLeft);
    }
    SendEvent("RewardedVideoStart", parameters);
}

void AnalyticsDataProcessor::FollowCombat() {
    // PlayerDied has two sources with different parameters. This one names the status that killed
    // the player and adds the days survived, so it needs a DayManager; without one nothing is
    // sent.
    Follow<PlayerHadDied>([this](const PlayerDied& death) {
        if (const DayManager* day = DayManager::GetInstance(); day && death.diedJustNow) {
            SendEvent("PlayerDied", {{"Reason", EnumName(death.statusDeathReason)},
                                     {"Parasites", death.hadParasites},
                                     {"SurvivedDays", day->GetDayCounter()}});
        }
    });
    // The other source of PlayerDied: a fatal hit, whose reason is the fixed text "Damage". Hits
    // that are not fatal send nothing.
    Follow<PlayerTakeDamage>([this](const PlayerDamagedInfo& hit) {
        if (hit.isFatal) {
            SendEvent("PlayerDied",
                      {{"Reason", "Damage"}, {"Damage", hit.finalDamage}, {"Parasites", hit.hadParasites}});
        }
    });
    Follow<EnemyWasKilled>([this](const EnemyData& killed) {
        if (const models::EnemyConfig* enemy = killed.enemyConfig) {
            SendEvent("EnemyWasKilled", {{"Name", enemy->assetName}, {"BexelId", enemy->bexelId}});
        }
    });
}

void AnalyticsDataProcessor::FollowProduction() {
    GlobalEvents::Production().ItemCraftStarted.Add({this, &AnalyticsDataProcessor::OnCraftStarted});
    Follow<ResearchClaimed>([this](const models::ResearchModel* research) {
        // Refreshed ahead of the null check, so the properties are brought up to date even when no
        // event follows.
        _userPropertiesCollector.CollectResearches();
        _userPropertiesCollector.CollectRecipes();
        // Type and Name describe the recipe, while BexelId is that of the research itself.
        if (const models::RecipeModel* recipe = research ? research->recipe.Get() : nullptr) {
            SendEvent("ResearchClaimed", {{"Type", EnumName(recipe->type)},
                                          {"Name", NameOf(recipe->item)},
                                          {"BexelId", research->bexelId}});
        }
    });
    Follow<SkipForGold>([this](const SpeedUpButtonHandlerData& skip) {
        // Either the slot or its recipe may be absent. The event is sent all the same, with an
        // empty BexelId for the item.
        const Item item = skip.slot && skip.slot->GetRecipe() ? skip.slot->GetRecipe()->item.Get() : nullptr;
        SendEvent("SkipForGold", WithWorkstation(Describe(item), ModelOf(skip.construction)));
    });
}

// The recipe must not be null. Its own id goes under RecipeBexelId, since BexelId already holds
// that of the crafted item.
void AnalyticsDataProcessor::OnCraftStarted(const models::RecipeModel* recipe) {
    _userPropertiesCollector.CollectItems();
    AnalyticsValues parameters = Describe(recipe->item);
    parameters.Set("RecipeBexelId", recipe->bexelId);
    parameters.Set("Duration", recipe->duration);
    // A recipe without a construction leaves the workstation keys out altogether, whereas
    // SkipForGold sends them even when there is no workstation.
    SendEvent("ItemCraftStarted",
              recipe->construction ? WithWorkstation(parameters, recipe->construction) : parameters);
}

// Of these, only the use of an item can send an event; the others just refresh the user's
// properties.
void AnalyticsDataProcessor::FollowBelongings() {
    Follow<ItemWasUsed>([this](const auto& stack) { OnItemUsed(stack ? stack->GetItem() : nullptr); });
    Follow<BagUpdated>([this](const auto&) { _userPropertiesCollector.CollectItems(); });
    Follow<ItemWasTaken>([this](const auto&) { _userPropertiesCollector.CollectAll(); });
    // Bound straight to the collector, with no handler of this class in between.
    GlobalEvents::Inventory().ItemPickedUp.Add(
        {&_userPropertiesCollector, &AnalyticsUserPropertiesProcessor::CollectAll});
}

// Sends one event for each status the item changes: food that alters two statuses gives two events
// with the same Name and BexelId. An item that changes none sends nothing, but the properties are
// still refreshed.
void AnalyticsDataProcessor::OnItemUsed(const models::ItemModel* item) {
    _userPropertiesCollector.CollectAll();
    for (const models::StatusChange& change : ItemModelExtension::GetConsumeStatuses(item)) {
        AnalyticsValues parameters = Describe(item);
        parameters.Set("Status", EnumName(change.type));
        parameters.Set("Value", change.value);
        SendEvent("ItemWasUsedForStatus", parameters);
    }
}

void AnalyticsDataProcessor::FollowRaft() {
    // Reads the model without a null check, so the event must bring a construction that has one.
    // The properties are collected after the event is sent.
    const auto onBuilt = [this](const std::shared_ptr<GameConstruction>& construction) {
        const models::ConstructionModel* model = construction->GetModel();
        SendEvent("ConstructionBuilt",
                  {{"Type", EnumName(model->type)}, {"Name", NameOf(model)}, {"BexelId", model->bexelId}});
        _userPropertiesCollector.CollectRaft();
    };
    GlobalEvents::Raft().ConstructionBuilt.Add({this, onBuilt});
    GlobalEvents::Raft().ConstructionRemoved.Add(
        {&_userPropertiesCollector, &AnalyticsUserPropertiesProcessor::CollectRaft});
    // Collects the item properties, not the raft's, and does so before sending. ModelOf lets the
    // construction be null here.
    Follow<ConstructionWasRepaired>([this](const std::shared_ptr<GameConstruction>& construction) {
        _userPropertiesCollector.CollectItems();
        SendEvent("ConstructionWasRepaired", Describe(ModelOf(construction)));
    });
}

void AnalyticsDataProcessor::FollowTravel() {
    Follow<GoingToRaft>([this](const auto&) { SendEvent("GoingToRaft"); });
    // The island must not be null. Its scene name serves as the reported name.
    Follow<GoingToIsland>([this](const models::IslandModel* island) {
        SendEvent("GoingToIsland", {{"Name", island->sceneName}, {"BexelId", island->bexelId}});
    });
    Follow<CollectorActivatedByIngredients>(
        [this](const auto& ingredients) { OnCollectorActivated(ingredients); });
}

// Packs each ingredient into one text of id, name and count, in the order given: three of an item
// with id 7 named Plank become "7_Plank_3". The whole list goes out as a single parameter.
void AnalyticsDataProcessor::OnCollectorActivated(std::span<const models::Ingredient> ingredients) const {
    TextList given;
    for (const models::Ingredient& ingredient : ingredients) {
        given.push_back(
            fmt::format("{0}_{1}_{2}", ingredient.item.GetId(), NameOf(ingredient.item), ingredient.count));
    }
    SendEvent("CollectorActivated", {{"IngredientsList", given}});
}

void AnalyticsDataProcessor::FollowStory() {
    // Despite the name, a hint is reported when its step is complete, with the type and id from
    // the step's model.
    const auto onHint = [this](const TutorStep& step) {
        SendEvent("TutorialHint",
                  {{"Type", EnumName(step.GetModel().type)}, {"BexelId", step.GetModel().bexelId}});
    };
    const auto onTutorial = [this](const models::TutorialModel* tutorial, TutorialState state) {
        SendEvent("Tutorial",
                  {{"Name", tutorial->name}, {"BexelId", tutorial->bexelId}, {"State", EnumName(state)}});
    };
    const auto onStep = [this](const models::TutorialStep* step) {
        SendEvent("TutorialStep", {{"Step", step->name}, {"BexelId", step->bexelId}});
    };
    // Claims made automatically and by hand are reported alike.
    const auto onClaimed = [this](const std::shared_ptr<records::QuestData>& quest, bool /*autoClaim*/) {
        SendEvent("QuestClaimed", {{"QuestName", quest->GetQuestModel()->name},
                                   {"QuestBexelId", quest->GetQuestModel()->bexelId}});
    };
    const auto onCutscene = [this](const Cutscene& cutscene) {
        // A cutscene that finished without success is not reported.
        if (cutscene.IsFinishedSuccessful()) {
            SendEvent("Cutscene", {{"Name", EnumName(cutscene.GetName())}});
        }
    };
    GlobalEvents::Tutorial().TutorialStepComplete.Add({this, onHint});
    GlobalEvents::Tutorial().StateChanged.Add({this, onTutorial});
    GlobalEvents::Tutorial().StepAdvanced.Add({this, onStep});
    GlobalEvents::Quests().QuestWasClaimed.Add({this, onClaimed});
    GlobalEvents::General().CutsceneFinished.Add({this, onCutscene});

    Follow<MilestoneCompleted>([this](const MilestoneEventArgs& milestone) {
        // Only animated milestones count. One named Dock sets the property
        // "MilestoneCompleted_Dock" and sends an event with the bare name.
        if (milestone.animated) {
            _userPropertiesCollector.SetUserProperty("MilestoneCompleted_" + milestone.name, true);
            SendEvent("MilestoneCompleted", {{"MilestoneName", milestone.name}});
        }
    });
}

void AnalyticsDataProcessor::FollowInterface() {
    // The stars are sent as text: 5 becomes "5_stars".
    const auto onRated = [this](int stars, bool withBg) {
        SendEvent(WithBackground("GameRated", withBg), {{"Stars", fmt::format("{0}_stars", stars)}});
    };
    const auto onRatingDeclined = [this](bool withBg) {
        SendEvent(WithBackground("RateUsWndClosedViaCrossButton", withBg));
    };
    const auto onWindow = [this](WindowType type) { SendEvent("Window", {{"Name", EnumName(type)}}); };
    GlobalEvents::General().GameRated.Add({this, onRated});
    GlobalEvents::General().RateUsWndClosedViaCrossButton.Add({this, onRatingDeclined});
    GlobalEvents::Ui().WindowWasOpened.Add({this, onWindow});

    Follow<StrangeUserDetected>([this](StrangeUserReason reason) {
        // Sets a general mark and one for the reason, so several reasons can stand side by side on
        // the same user.
        _userPropertiesCollector.SetUserProperty("Strange", true);
        _userPropertiesCollector.SetUserProperty("StrangeBy_" + EnumName(reason), true);
        SendEvent("Strange", {{"Reason", EnumName(reason)}});
    });
}

} // namespace tide
