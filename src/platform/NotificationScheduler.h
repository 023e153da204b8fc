#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace tide {

/// A kind of notification, as the system's settings would list it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// A notice for the player, to be shown while the game is not.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::string group;
    std::int64_t deliveryTime = 0; ///< Unix seconds on the device's clock.
    std::string smallIcon;
    std::string largeIcon;
};

/// Keeps the pending notifications in a file in the data folder for as long as the game is in the background
/// or closed. Nothing shows them. They are dropped when the game starts or comes back.
class NotificationScheduler final : public Component {
public:
    static constexpr std::string_view FILE_NAME = "notifications.json";

    void Initialize(NotificationChannel channel);
    void Schedule(LocalNotification notification) { _pending.push_back(std::move(notification)); }

private:
    void OnPauseChanged(bool isPaused);
    void Clear();
    void Save() const;

    NotificationChannel _channel;
    std::vector<LocalNotification> _pending;
};

} // namespace tide
