/*
 * Schedules local notifications whenever the application is paused, working out from the current
 * game state how many seconds remain until each event. `Init` arms a starter that waits for the
 * injection helper, then builds one lasting node holding the platform scheduler and the manager.
 * The manager's four scheduling methods compute delays, and all of them pass through
 * `ScheduleNotification`, which drops those too short to matter.
 */
#include "game/services/Notifications.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "game/core/InjectHelper.h"
#include "game/core/messages/LoadingMessages.h"
#include "game/core/utilities/Randomizer.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/rules/Currencies.h"
#include "game/data/rules/production/WorkstationExtension.h"
#include "game/raft/production/ProductionController.h"
#include "platform/DeviceInfo.h"
#include "platform/NotificationScheduler.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

constexpr int SHORTEST_DELAY_SECONDS = 3;
// In units of energy: with 2 missing no notification is planned, with 3 one is.
constexpr int LEAST_MISSING_ENERGY = 3;
// Subtracted from an offer's time left: with two hours to go the warning comes after 90 minutes,
// while with 20 minutes to go the delay is negative and the warning is dropped.
constexpr int OFFER_WARNING_SECONDS = 30 * TimeFormatter::MINUTE;

/// Makes the managers as soon as the services can be reached.
class Starter : public Object {
public:
    void Init() {
        // Set before anything is made, so repeated calls neither subscribe again nor create a
        // second node.
        if (std::exchange(_initialized, true)) {
            return;
        }
        if (InjectHelper::HasInstance()) {
            CreateManagers();
        } else {
            _token = MessageHub::Subscribe<InjectHelperInstantiated>({this, &Starter::CreateManagers});
        }
    }

private:
    void CreateManagers() {
        // Drops the subscription that led here, so that a later helper announcing itself does not
        // build the managers again.
        MessageHub::Unsubscribe(_token);
        const std::string channelId = DeviceInfo::GetIdentifier() + "_channel";
        const std::string product = DeviceInfo::GetProductName();

        SceneNode& node = SceneNode::Create("Notifications");
        // The manager must outlive scene changes to receive the pause call in whichever scene the
        // player leaves the game.
        node.KeepAcrossLoads();
        auto& scheduler = node.AddComponent<NotificationScheduler>();
        scheduler.Initialize({channelId, product + " Channel", product + " Notifications"});
        node.AddComponent<Notifications::NotificationsManager>(scheduler, channelId);
    }

    bool _initialized = false;
    MessageToken _token;
};

RunLocal<Starter> starter;

} // namespace

void Notifications::Init() {
    starter->Init();
}

Notifications::NotificationsManager::NotificationsManager(NotificationScheduler& scheduler,
                                                          std::string channelId)
    : _manager(scheduler), _channelId(std::move(channelId)) {}

void Notifications::NotificationsManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        ScheduleEnergy();
        ScheduleProduction();
        ScheduleOffers();
        ScheduleCommon();
    }
}

void Notifications::NotificationsManager::ScheduleEnergy() {
    const models::ItemModel* energy = Currencies::GetEnergy();
    const models::GameConfig* config = DataEditor::GetGameConfig();
    const models::EnergySettings* settings = config ? config->generalSettings.energy.Get() : nullptr;
    // The speed is a divisor below, so zero or less must be turned away here.
    if (!energy || !settings || settings->restoreSpeed <= 0) {
        return;
    }
    // Energy above the maximum gives a negative number, which falls short of the threshold and
    // plans nothing.
    const float missing =
        static_cast<float>(energy->maxStack) - static_cast<float>(GameData::GetGameProgress()->GetEnergy());
    if (missing >= LEAST_MISSING_ENERGY) {
        // The speed is energy per second: 15 missing at 0.25 a second gives 60 seconds. Rounding
        // up keeps the message from coming before the refill is complete.
        ScheduleNotification("Push/ENERGY_REFILLED_", CeilToInt(missing / settings->restoreSpeed));
    }
}

void Notifications::NotificationsManager::ScheduleProduction() {
    // Without a production controller neither research nor crafting times can be worked out, so
    // both are left out.
    const ProductionController* production = InjectHelper::GetProductionController();
    if (!production) {
        return;
    }
    ScheduleNotification("Push/RESEARCH_DONE_",
                         static_cast<int>(production->GetTimeLeftForCurrentResearch()));
    // One notification for each workstation with enough time left; idle or nearly finished ones
    // are filtered by the shortest delay.
    for (const auto& workstation : GameData::GetGameProgress()->GetProduction().GetWorkstations()) {
        ScheduleNotification("Push/CRAFT_DONE_",
                             WorkstationExtension::GetProductionTimeLeft(*workstation, *production));
    }
}

void Notifications::NotificationsManager::ScheduleOffers() {
    for (const auto& running : GameData::GetGameProgress()->GetOffers().GetActive()) {
        // An offer with no duration has no end to warn about.
        if (running->GetOffer() && running->GetOffer()->duration > 0) {
            ScheduleNotification("Push/OFFER_FINISH_",
                                 Backend::GetTimeLeft(running->GetFinishTime()) - OFFER_WARNING_SECONDS);
        }
    }
}

void Notifications::NotificationsManager::ScheduleCommon() {
    const bool warnsOfShark = Randomizer::Range(0.0f, 1.0f) < 0.5f;
    // An even chance picks one of the two messages, so a pause plans one of them and not both.
    ScheduleNotification(warnsOfShark ? "Push/SHARK_ATTACK_" : "Push/ISLAND_ON_HORIZON_",
                         8 * TimeFormatter::HOUR);
    ScheduleNotification("Push/ABSENT_1", TimeFormatter::DAY);
    ScheduleNotification("Push/ABSENT_2", 3 * TimeFormatter::DAY);
}

// The title's key is the stem with "1" added and the body's the stem with "2". A stem that already
// ends in a digit simply grows: "Push/ABSENT_1" reads "Push/ABSENT_11" and "Push/ABSENT_12".
void Notifications::NotificationsManager::ScheduleNotification(std::string_view stem,
                                                               std::int64_t delaySeconds) {
    // Callers pass their times unchecked and rely on this to discard zero and negative delays as
    // well as very short ones.
    if (delaySeconds < SHORTEST_DELAY_SECONDS) {
        return;
    }
    // The delay is added to the device's clock, so even a time left measured by the backend is
    // used only as a length of time, never as a date.
    _manager->Schedule({.id = ++_notificationId,
                        .title = BackendLocalization::Get(std::string(stem) + "1"),
                        .body = BackendLocalization::Get(std::string(stem) + "2"),
                        .group = _channelId,
                        .deliveryTime = static_cast<std::int64_t>(Time::GetDeviceTime()) + delaySeconds,
                        .smallIcon = SmallIcon,
                        .largeIcon = LargeIcon});
}

} // namespace tide
