#pragma once

#include "game/services/AbstractGameSettings.h"

namespace tide {

struct RewardedAdsPlatformSettings {
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
};

/// The game's account with the advertising client.
class RewardedAdsSettings final : public AbstractGameSettings<RewardedAdsSettings> {
public:
    std::string sdkKey;
    RewardedAdsPlatformSettings androidSettings;
    RewardedAdsPlatformSettings otherSettings;
};

} // namespace tide
