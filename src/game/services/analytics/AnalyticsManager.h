#pragma once

#include "engine/base/Object.h"
#include "platform/analytics/AnalyticsValues.h"

#include <memory>
#include <vector>

namespace tide {

class AnalyticsDataProcessor;
class AnalyticsUserPropertiesProcessor;
class IAnalyticsProvider;

/// Hands each of the game's events to every analytics service that is switched on.
class AnalyticsManager final : public Object {
public:
    static AnalyticsManager& GetInstance();

    AnalyticsManager();
    ~AnalyticsManager() override;

    /// A second call does nothing.
    void Init();
    void SendEvent(const std::string& eventName, const AnalyticsValues& parameters);

private:
    void CreateProviders();

    std::unique_ptr<AnalyticsUserPropertiesProcessor> _userPropertiesProcessor;
    std::vector<std::unique_ptr<IAnalyticsProvider>> _providers;
    std::unique_ptr<AnalyticsDataProcessor> _dataProcessor;
};

} // namespace tide
