#pragma once

#include "engine/scene/Component.h"
#include "game/services/analytics/AnalyticsProviders.h"

namespace tide {

struct AttributionSettings;

/// Holds the attribution client for the run, and notes what it reports among the user's properties.
class AttributionObjectScript final : public Component, public IConversionListener {
public:
    void Init(const AttributionSettings& settings, AnalyticsValues& userProperties);
    [[nodiscard]] AttributionClient& GetClient() { return _client; }

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    AttributionClient _client;
    AnalyticsValues* _userProperties = nullptr;
};

/// Reports what marketing asks about: a few events spelled out in their names, and on which days a player
/// returns.
class AttributionAnalyticsProvider final : public IAnalyticsProvider {
public:
    void Init(IAnalyticsUserPropertiesStorage& storage) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& parameters) override;

private:
    void CheckRetention(records::AnalyticsData& sessions);

    Ref<AttributionObjectScript> _script;
};

} // namespace tide
