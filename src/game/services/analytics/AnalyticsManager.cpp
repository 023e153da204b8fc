/*
 * Builds the analytics chain and fans events out. Game events reach the data processor, which
 * calls SendEvent here, and that passes them to each created provider in turn. User properties
 * take a separate path: providers receive the properties storage in Init and can listen to it
 * themselves.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include "engine/base/EnumNames.h"
#include "engine/base/RunLocal.h"
#include "game/core/GameLog.h"
#include "game/services/analytics/AnalyticsDataProcessor.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "game/services/analytics/AnalyticsUserPropertiesProcessor.h"
#include "game/services/analytics/AttributionAnalyticsProvider.h"
#include "game/services/analytics/SampledAnalyticsProvider.h"
#include "platform/DeviceInfo.h"

namespace tide {

namespace {

RunLocal<AnalyticsManager> instance;

std::unique_ptr<IAnalyticsProvider> MakeProvider(AnalyticsProviderId service) {
    switch (service) {
    case AnalyticsProviderId::Sampled:
        return std::make_unique<SampledAnalyticsProvider>();
    case AnalyticsProviderId::Plain:
        return std::make_unique<PlainAnalyticsProvider>();
    case AnalyticsProviderId::Typed:
        return std::make_unique<TypedAnalyticsProvider>();
    default:
        return std::make_unique<AttributionAnalyticsProvider>();
    }
}

} // namespace

AnalyticsManager& AnalyticsManager::GetInstance() {
    return *instance;
}

AnalyticsManager::AnalyticsManager() = default;
// Defaulted here because the owned types are only declared in the header, and unique_ptr needs
// them complete to delete them.
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Init() {
    // The properties processor is created first, so its presence marks that Init has run.
    if (_userPropertiesProcessor) {
        return;
    }
    _userPropertiesProcessor = std::make_unique<AnalyticsUserPropertiesProcessor>();
    _userPropertiesProcessor->Init();
    // In the editor the provider list stays empty, so events are logged and go no further.
    if (!DeviceInfo::IsEditor()) {
        CreateProviders();
    }
    // Created last, since it starts listening at once and its events need the providers in place.
    _dataProcessor = std::make_unique<AnalyticsDataProcessor>(
        *_userPropertiesProcessor, AnalyticsDataProcessor::Send{this, &AnalyticsManager::SendEvent});
}

void AnalyticsManager::CreateProviders() {
    for (const AnalyticsProviderId service : EnumValues<AnalyticsProviderId>()) {
        if (HasAnyFlag(AnalyticsSettings::GetInstance().usingAnalytics, service)) {
            _providers.emplace_back(MakeProvider(service))->Init(*_userPropertiesProcessor);
        }
    }
}

void AnalyticsManager::SendEvent(const std::string& eventName, const AnalyticsValues& parameters) {
    GameLog::Info(this, "send event: " + eventName);
    for (const auto& provider : _providers) {
        provider->SendEvent(eventName, parameters);
    }
}

} // namespace tide
