/*
 * Sends events to the sampled service for those players whom a filter lets through. When the
 * profile is loaded, the filter settles by country and by a stored random draw whether the player
 * is reported, and only then is the client started. Each event is then checked against its own
 * limit, sent with the player's properties, and counted.
 */
#include "game/services/analytics/SampledAnalyticsProvider.h"

#include "game/core/GameLog.h"
#include "game/core/utilities/Randomizer.h"
#include "game/data/models/AnalyticsEventsRestrictions.h"
#include "game/data/models/DataEditor.h"
#include "game/data/records/Profile.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "platform/DeviceInfo.h"

namespace tide {

namespace {

bool IsCountryAllowed(std::string allowedCodes) {
    const std::string country = DeviceInfo::GetCountryCode().value_or("");
    GameLog::Info("SampledEventsFilter", "CountryCode: " + country);
    // An empty list or an unknown country shuts nobody out.
    if (allowedCodes.empty() || country.empty()) {
        return true;
    }
    std::erase(allowedCodes, ' ');
    // The added commas make only whole codes match: "US, DE" becomes ",US,DE,", which contains
    // ",DE," but not ",D,".
    return ("," + allowedCodes + ",").find("," + country + ",") != std::string::npos;
}

} // namespace

void SampledEventsFilter::CheckRestrictions(records::AnalyticsData& saveData,
                                            const models::AnalyticsEventsRestrictions* restrictions) {
    _saveData = saveData;
    if (!restrictions) {
        _isAllowed = true;
        return;
    }
    for (const models::AnalyticsEventLimit* limit : restrictions->eventLimits) {
        _eventLimits[limit->eventName] = limit->limit;
    }
    saveData.SetAllowedByCountry(IsCountryAllowed(restrictions->allowedCountryCodes));
    // The country is tested first, so a player it excludes is not drawn.
    _isAllowed = saveData.IsAllowedByCountry() && IsInSample(restrictions->allowedUsersPercent);
}

bool SampledEventsFilter::IsInSample(int allowedUsersPercent) {
    // The percentage is saved with the result, so later runs reuse the draw. At 30 percent a draw
    // of 29 is in and 30 is out.
    if (allowedUsersPercent != _saveData->GetAllowedUsersPercent()) {
        _saveData->SetAllowedUsersPercent(allowedUsersPercent);
        _saveData->SetAllowedBySelection(Randomizer::Range(0, 100) < allowedUsersPercent);
    }
    return _saveData->IsAllowedBySelection();
}

bool SampledEventsFilter::CanSendEvent(const std::string& name) const {
    const auto limit = _eventLimits.find(name);
    if (limit == _eventLimits.end()) {
        return true;
    }
    const auto count = _saveData->GetEventCounts().find(name);
    // An event never counted stands at 0, so a limit of 3 passes at counts 0, 1 and 2.
    return (count == _saveData->GetEventCounts().end() ? 0 : count->second) < limit->second;
}

void SampledEventsFilter::ProcessEvent(const std::string& name) {
    if (_saveData) {
        int& count = _saveData->GetEventCounts()[name];
        // Added as a double, where the largest int plus one does not overflow.
        count = TruncateToInt(count + 1.0);
        _saveData->MakeDirty();
    }
}

void SampledAnalyticsProvider::Init(IAnalyticsUserPropertiesStorage& storage) {
    _storage = &storage;
    WhenProfileExists({this, &SampledAnalyticsProvider::Start});
}

void SampledAnalyticsProvider::Start(records::AnalyticsData& saveData) {
    _filter.CheckRestrictions(saveData, DataEditor::GetAnalyticsEventsRestrictions());
    if (_filter.IsAllowed()) {
        _client.Init(AnalyticsSettings::GetInstance().sampledSettings.apiKey);
        // AddUnique keeps a repeated Start from registering twice. The call after it delivers what
        // was collected before the client was ready.
        _storage->AnyPropertiesChanged.AddUnique({this, &SampledAnalyticsProvider::SendUserProperties});
        SendUserProperties();
    }
}

void SampledAnalyticsProvider::SendEvent(const std::string& eventName, const AnalyticsValues& parameters) {
    // IsAllowed comes first, since CanSendEvent may read the profile data, which is set by then.
    if (_filter.IsAllowed() && _filter.CanSendEvent(eventName)) {
        AnalyticsValues properties;
        for (const auto& [name, value] : parameters) {
            // The prefixes keep a parameter and a player property of the same name apart, as in
            // "E| Day" and "U| Day".
            properties.Set(EventPropertyPrefix + name, value);
        }
        for (const auto& [name, value] : _storage->userProperties) {
            properties.Set(UserPropertyPrefix + name, value);
        }
        _client.LogEvent(eventName, std::move(properties));
    }
    _filter.ProcessEvent(eventName);
}

} // namespace tide
