/*
 * Adapts the game's events and properties to the individual analytics clients. The plain provider
 * forwards events unchanged; the typed one converts the values first and also follows property
 * changes, both only while the crash reporter is initialized.
 */
#include "game/services/analytics/AnalyticsProviders.h"

#include "game/core/messages/LoadingMessages.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/services/CrashReporterInitializer.h"

namespace tide {

namespace {

// Widens int to 64 bits, keeps 64-bit integers and doubles, and turns everything else into text:
// the int 5 stays a number, while a bool becomes text.
AnalyticsValue ToTyped(const AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::int64_t{*number};
    }
    const bool isKnown = std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
    return isKnown ? value : ToText(value);
}

} // namespace

// Calls back at once if there is progress already, otherwise on the message that the profile
// exists.
void IAnalyticsProvider::WhenProfileExists(const Callback<records::AnalyticsData&>& callback) {
    const auto call = [this, callback] {
        // Unsubscribes before calling, so a later profile message does not run the callback again.
        MessageHub::Unsubscribe(_profileToken);
        callback(GameData::GetGameProgress()->GetAnalytics());
    };
    if (GameData::GetGameProgress()) {
        call();
    } else {
        _profileToken = MessageHub::Subscribe<GameProfileInstantiated>({this, call});
    }
}

void PlainAnalyticsProvider::Init(IAnalyticsUserPropertiesStorage&) {
    // A client that is already initialized is only told that the application is active.
    _client.IsInitialized() ? _client.ActivateApp() : _client.Init();
}

void PlainAnalyticsProvider::SendEvent(const std::string& eventName, const AnalyticsValues& parameters) {
    _client.LogAppEvent(eventName, parameters);
}

void TypedAnalyticsProvider::Init(IAnalyticsUserPropertiesStorage& storage) {
    storage.OnePropertyChanged.AddUnique({this, &TypedAnalyticsProvider::OnPropertyChanged});
}

void TypedAnalyticsProvider::OnPropertyChanged(const std::string& name, const AnalyticsValue& value) {
    if (CrashReporterInitializer::IsInitialized()) {
        _client.SetUserProperty(name, ToText(value));
    }
}

void TypedAnalyticsProvider::SendEvent(const std::string& eventName, const AnalyticsValues& parameters) {
    if (!CrashReporterInitializer::IsInitialized()) {
        return;
    }
    AnalyticsValues typed;
    for (const auto& [name, value] : parameters) {
        typed.Set(name, ToTyped(value));
    }
    _client.LogEvent(eventName, std::move(typed));
}

} // namespace tide
