#include "platform/NotificationScheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace tide {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, id, title, body, group, deliveryTime, smallIcon,
                                   largeIcon)

void NotificationScheduler::Initialize(NotificationChannel channel) {
    _channel = std::move(channel);
    Engine::OnPauseChanged().Add({this, &NotificationScheduler::OnPauseChanged});
    Clear();
}

/// Comes after every component has heard of the pause, so a whole batch is written at once.
void NotificationScheduler::OnPauseChanged(bool isPaused) {
    isPaused ? Save() : Clear();
}

void NotificationScheduler::Clear() {
    _pending.clear();
    if (!Platform::GetDataFolder().empty()) {
        std::error_code ignored; // The next batch replaces a file that could not be removed.
        std::filesystem::remove(Platform::GetDataFolder() / FILE_NAME, ignored);
    }
}

void NotificationScheduler::Save() const {
    if (Platform::GetDataFolder().empty()) {
        return;
    }
    try {
        const nlohmann::json document{{"channel", _channel}, {"pending", _pending}};
        ReplaceFile(Platform::GetDataFolder() / FILE_NAME, document.dump(2));
    } catch (const std::exception& failure) {
        Log::Warning("The notifications are not kept: {}", failure.what());
    }
}

} // namespace tide
