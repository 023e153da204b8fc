#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace tide {

class GameConstruction;

/// Where an advertisement was asked for: the custom data of most requests.
enum class RewardedAdPlacement : int {
    PocketSlot = 0,
    TimeSpeedUp = 1,
    ResearchSpeedUp = 2,
    Resurrection = 3,
    DoubleLoot = 4,
    RandomIsland = 5,
    NewCraftPoint = 6,
    Offer = 7,
    FirstTimeResurrectionForAdOffer = 8,
    ConstructionUpgradeSpeedUp = 9,
    AddEnergy = 10,
};

/// The custom data of a request to speed a workstation up.
struct SpeedUpCustomInfo {
    RewardedAdPlacement placement = RewardedAdPlacement::TimeSpeedUp;
    int timeLeft = 0; ///< Seconds.
    std::shared_ptr<GameConstruction> construction{};
};

/// The game's only door to rewarded advertisements. It keeps one loaded, and retries ever more slowly.
class RewardedAdsManager final : public Component {
public:
    static void Init();

    /// Calls `reward` if the player watches to the end. With none ready it raises `OnRewardedAdNotAvailable`
    /// and returns false.
    static bool ShowRewardedAd(const Callback<>& reward, const Value& customData = {});

    /// An editor grants each reward at once, without the advertisement.
    static void PretendToBeAnEditor(bool editor);
    [[nodiscard]] static bool IsPretendingToBeAnEditor();

    static Event<const std::string& /*adUnitId*/>& OnRewardedAdClickedEvent();
    /// Comes before the request's own reward.
    static Event<>& OnRewardedAdReceivedRewardEvent();
    static Event<>& OnRewardedAdNotAvailable();
    static Event<const Value& /*customData*/>& OnRewardedAdStarted();

private:
    static RewardedAdsManager& PrepareHelperObject();

    void InitRewardedAds();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    Routine CallWithDelay(Callback<> action, float delaySeconds);

    void OnRewardedAdLoadedEvent() { _retryAttempt = 0; }
    void OnRewardedAdDismissedEvent() { LoadRewardedAd(); }
    void OnRewardedAdFailedEvent();
    void RewardedAdFailedToDisplayEvent() { LoadRewardedAd(); }
    void RewardedAdClickedEvent(const std::string& adUnitId);
    void RewardedAdDisplayedEvent();
    void RewardedAdReceivedRewardEvent();

    std::string _rewardedAdUnitId;
    int _retryAttempt = 0; ///< Failed loads in a row.
    // Of the latest accepted request.
    Callback<> _onRewardedAdReceivedRewardEvent;
    Value _rewardedAdCustomData;
};

} // namespace tide
