/*
 * Registers the functions that fill the analytics and ads settings assets from Settings, so that
 * keys stay out of the code.
 */
#include "content/ServiceSettings.h"

#include "game/services/ads/RewardedAdsSettings.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "platform/Settings.h"

namespace tide {

void RegisterServiceSettings() {
    Assets::Author<AnalyticsSettings>(AnalyticsSettings::GetAssetName(), [](AnalyticsSettings& analytics) {
        // The number is taken over as it stands, so the setting must hold a value of
        // AnalyticsProviderId.
        analytics.usingAnalytics = static_cast<AnalyticsProviderId>(Settings::GetInt("analytics/services"));
        analytics.sampledSettings.apiKey = Settings::GetString("analytics/sampledApiKey");
        analytics.attributionSettings = {.devKey = Settings::GetString("analytics/attributionDevKey"),
                                         .storeAppId = Settings::GetString("analytics/storeAppId")};
    });
    Assets::Author<RewardedAdsSettings>(RewardedAdsSettings::GetAssetName(), [](RewardedAdsSettings& ads) {
        ads.sdkKey = Settings::GetString("ads/sdkKey");
        ads.otherSettings.rewardedAdUnitId = Settings::GetString("ads/rewardedAdUnitId");
        // Copied last, once the ad unit id is in, or Android would go without it.
        ads.androidSettings = ads.otherSettings;
    });
}

} // namespace tide
