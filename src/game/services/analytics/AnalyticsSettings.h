/*
 * Holds the choice of analytics services and the keys that the sampled and attribution ones are
 * started with.
 */
#pragma once

#include "game/data/models/Flags.h"
#include "game/services/AbstractGameSettings.h"

#include <string>

namespace tide {

// Each value is a separate bit, so services combine: Sampled and Typed together are 1 + 4 = 5.
enum class AnalyticsProviderId : int { Sampled = 1, Plain = 2, Typed = 4, Attribution = 8 };
template <> inline constexpr bool IS_FLAG_SET<AnalyticsProviderId> = true;

struct SampledSettings {
    std::string apiKey;
};

struct AttributionSettings {
    std::string devKey;
    std::string storeAppId;
};

/// Which analytics services are on, and their keys.
class AnalyticsSettings final : public AbstractGameSettings<AnalyticsSettings> {
public:
    AnalyticsProviderId usingAnalytics{};
    SampledSettings sampledSettings;
    AttributionSettings attributionSettings;
};

} // namespace tide
