#pragma once

#include "game/services/analytics/AnalyticsProviders.h"

#include <map>

namespace tide {

namespace models {
struct AnalyticsEventsRestrictions;
}

/// Decides whether this player is reported at all, and counts each event against its limit. What it has drawn
/// and counted is kept in the profile.
class SampledEventsFilter {
public:
    /// Without restrictions everything is allowed.
    void CheckRestrictions(records::AnalyticsData& saveData,
                           const models::AnalyticsEventsRestrictions* restrictions);

    /// False until the restrictions have been checked.
    [[nodiscard]] bool IsAllowed() const { return _isAllowed; }
    [[nodiscard]] bool CanSendEvent(const std::string& name) const;
    /// Counts an occurrence, sent or not.
    void ProcessEvent(const std::string& name);

private:
    /// The player is drawn once, and again only when the share changes.
    bool IsInSample(int allowedUsersPercent);

    std::map<std::string, int> _eventLimits;
    Ref<records::AnalyticsData> _saveData;
    bool _isAllowed = false;
};

/// Reports a share of the players, each event together with all that is known of the player.
class SampledAnalyticsProvider final : public IAnalyticsProvider {
public:
    static constexpr const char* EventPropertyPrefix = "E| ";
    static constexpr const char* UserPropertyPrefix = "U| ";

    void Init(IAnalyticsUserPropertiesStorage& storage) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& parameters) override;

private:
    void Start(records::AnalyticsData& saveData);
    void SendUserProperties() { _client.SetUserProperties(_storage->userProperties); }

    IAnalyticsUserPropertiesStorage* _storage = nullptr;
    SampledEventsFilter _filter;
    SampledClient _client;
};

} // namespace tide
