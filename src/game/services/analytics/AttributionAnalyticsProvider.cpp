/*
 * Reports to the attribution service through a component on a node of its own, which survives
 * scene loads. That component owns the client, listens for its conversion results and writes them
 * into the user's properties. The provider sends events through it once Init has created it, and
 * checks for a returning player when the profile is loaded.
 */
#include "game/services/analytics/AttributionAnalyticsProvider.h"

#include "engine/base/Time.h"
#include "game/core/events/GeneralEvents.h"
#include "game/data/records/Profile.h"
#include "game/services/analytics/AnalyticsSettings.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace tide {

namespace {

// These events are sent as a bare name, with the parameters listed below joined to it.
constexpr std::string_view MarketingEventNames[] = {"RewardedVideoStart", "RewardedVideoFinish",
                                                    "RewardedVideoClick", "Window", "Tutorial"};
constexpr std::string_view MarketingParameterNames[] = {"Name", "State", "Placement"};
constexpr int LAST_RETENTION_DAY = 14;

/// Days since 1970 of a session's text. One that cannot be read lies in the distant past.
std::int64_t DayOf(const std::string& session) {
    unsigned month = 0;
    unsigned day = 0;
    int year = 0;
    // Month comes first, as CheckRetention writes it, and reading stops after the year, so the
    // time of day plays no part: "01/02/1970 23:59:59" is day 1.
    const bool isRead = std::sscanf(session.c_str(), "%2u/%2u/%4d", &month, &day, &year) == 3;
    const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    // A well-formed text can still name no real day, such as 02/30, which ok() rejects. The
    // fallback is the smallest int in a 64-bit result, so subtracting it cannot overflow.
    return isRead && date.ok() ? std::chrono::sys_days(date).time_since_epoch().count()
                               : std::numeric_limits<int>::min();
}

// Parts are joined in the order in which the parameters are iterated, and others are dropped:
// "Window" with Name "Shop" and a Price becomes "Window_Shop".
std::string SpellOut(std::string eventName, const AnalyticsValues& parameters) {
    for (const auto& [name, value] : parameters) {
        if (std::ranges::count(MarketingParameterNames, name) > 0) {
            eventName += "_" + ToText(value, "_");
        }
    }
    return eventName;
}

} // namespace

void AttributionObjectScript::Init(const AttributionSettings& settings, AnalyticsValues& userProperties) {
    // Set before the client starts, because the callbacks write through this pointer. The
    // properties must outlive this component.
    _userProperties = &userProperties;
    _client.Start(settings.devKey, settings.storeAppId, *this);
}

void AttributionObjectScript::OnConversionDataSuccess(const std::string& conversionData) {
    _client.Log("OnConversionDataSuccess", conversionData);
    _userProperties->Set("AttributionId", AttributionClient::GetAttributionId());
    _userProperties->Set("AttributionConversion", conversionData);

    // Parsing is told not to throw: malformed text yields a value that is no object, and only the
    // raw text is kept.
    const auto entries = nlohmann::json::parse(conversionData, nullptr, false);
    if (entries.is_object()) {
        for (const auto& [key, value] : entries.items()) {
            // Strings are stored without their quotes, other values as JSON text: {"a":"b","n":5}
            // sets AttributionConversion_a to b and AttributionConversion_n to 5.
            _userProperties->Set("AttributionConversion_" + key,
                                 value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
}

void AttributionObjectScript::OnConversionDataFail(const std::string& error) {
    _client.Log("OnConversionDataFail", error);
}

void AttributionObjectScript::OnAppOpenAttribution(const std::string& attributionData) {
    _client.Log("OnAppOpenAttribution", attributionData);
    _userProperties->Set("AttributionAppOpen", attributionData);
}

void AttributionObjectScript::OnAppOpenAttributionFailure(const std::string& error) {
    _client.Log("OnAppOpenAttributionFailure", error);
}

void AttributionAnalyticsProvider::Init(IAnalyticsUserPropertiesStorage& storage) {
    // A repeated Init would otherwise create a second node and client.
    if (_script) {
        return;
    }
    SceneNode& node = SceneNode::Create("AttributionObject");
    node.KeepAcrossLoads();
    _script = node.AddComponent<AttributionObjectScript>();
    _script->Init(AnalyticsSettings::GetInstance().attributionSettings, storage.userProperties);
    // Must follow the creation of the script, as the callback may run at once and uses it.
    WhenProfileExists({this, &AttributionAnalyticsProvider::CheckRetention});
}

void AttributionAnalyticsProvider::CheckRetention(records::AnalyticsData& sessions) {
    const std::string now =
        fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(Time::GetDeviceTime())));
    if (GlobalEvents::General().isFirstSession) {
        sessions.SetFirstSession(now);
    } else if (sessions.GetFirstSession().empty() || sessions.GetLastSession().empty()) {
        // Without a recorded start there is nothing to count from, and this session is not noted
        // either.
        return;
    } else if (DayOf(now) > DayOf(sessions.GetLastSession())) {
        // Counts calendar days in UTC, not spans of 24 hours. First session 03/01, last 03/03 and
        // now 03/04 sends "Retention_3"; another start on 03/04 sends nothing.
        const std::int64_t days = DayOf(now) - DayOf(sessions.GetFirstSession());
        if (days >= 1 && days <= LAST_RETENTION_DAY) {
            _script->GetClient().SendEvent(fmt::format("Retention_{0}", days));
        }
    }
    // Written only after the comparison above, which needs the previous session.
    sessions.SetLastSession(now);
}

void AttributionAnalyticsProvider::SendEvent(const std::string& eventName,
                                             const AnalyticsValues& parameters) {
    if (!_script) {
        return;
    }
    if (std::ranges::count(MarketingEventNames, eventName) > 0) {
        _script->GetClient().SendEvent(SpellOut(eventName, parameters));
        return;
    }
    AnalyticsValues texts;
    for (const auto& [name, value] : parameters) {
        texts.Set(name, ToText(value));
    }
    _script->GetClient().SendEvent(eventName, std::move(texts));
}

} // namespace tide
