#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace tide {

class NotificationScheduler;

/// Reminds an absent player of what has become ready.
class Notifications {
public:
    static constexpr const char* SmallIcon = "push_icon_small";
    static constexpr const char* LargeIcon = "push_icon_large";

    /// Once the profile is loaded. A second call does nothing.
    static void Init();

    /// Schedules a fresh batch whenever the application goes to the background.
    class NotificationsManager final : public Component {
    public:
        NotificationsManager(NotificationScheduler& scheduler, std::string channelId);

    private:
        void OnApplicationPause(bool isPaused) override;

        void ScheduleEnergy();
        void ScheduleProduction();
        void ScheduleOffers();
        void ScheduleCommon();
        /// The keys are `stem` + "1" for the title and `stem` + "2" for the body.
        void ScheduleNotification(std::string_view stem, std::int64_t delaySeconds);

        Ref<NotificationScheduler> _manager;
        std::string _channelId;
        int _notificationId = 0;
    };
};

} // namespace tide
