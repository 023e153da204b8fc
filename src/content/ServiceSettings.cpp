#include "content/ServiceSettings.h"

#include "game/services/ads/RewardedAdsSettings.h"
#include "platform/Settings.h"

namespace tide {

void RegisterServiceSettings() {
    Assets::Author<RewardedAdsSettings>(RewardedAdsSettings::GetAssetName(), [](RewardedAdsSettings& ads) {
        ads.sdkKey = Settings::GetString("ads/sdkKey");
        ads.otherSettings.rewardedAdUnitId = Settings::GetString("ads/rewardedAdUnitId");
        ads.androidSettings = ads.otherSettings;
    });
}

} // namespace tide
