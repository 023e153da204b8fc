/*
 * Runs the cycle of loading, showing and rewarding advertisements through one kept helper
 * component. Init waits for the client to report that it is initialized; the helper then picks its
 * ad unit, subscribes to the client and loads the first advertisement. A request stores its
 * callback and data in the helper, and the client's later events use them. The static events live
 * outside the helper and tell the rest of the game.
 */
#include "game/services/ads/RewardedAdsManager.h"

#include "engine/base/RunLocal.h"
#include "game/core/scene/KeptRunner.h"
#include "game/services/ads/RewardedAdsSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/ads/AdClient.h"

#include <cmath>

namespace tide {

namespace {

RunLocal<bool> isEditor;
RunLocal<Event<const std::string&>> onClicked;
RunLocal<Event<>> onReceivedReward;
RunLocal<Event<>> onNotAvailable;
RunLocal<Event<const Value&>> onStarted;

} // namespace

void RewardedAdsManager::Init() {
    // Subscribed before Initialize, so the event is not missed even if it comes during that call.
    AdClient::Events().initialized.Add({&PrepareHelperObject(), &RewardedAdsManager::InitRewardedAds});
    AdClient::SetKey(RewardedAdsSettings::GetInstance().sdkKey);
    AdClient::Initialize();
}

bool RewardedAdsManager::ShowRewardedAd(const Callback<>& reward, const Value& customData) {
    RewardedAdsManager& helper = PrepareHelperObject();
    // Checked before anything is stored, so a refused request leaves the callback and data of the
    // accepted one untouched.
    if (!AdClient::IsReady(helper._rewardedAdUnitId)) {
        onNotAvailable->Invoke();
        return false;
    }
    helper._onRewardedAdReceivedRewardEvent = reward;
    helper._rewardedAdCustomData = customData;
    // The editor path calls the same two handlers, in the order start then reward, so listeners
    // see the usual sequence.
    if (*isEditor) {
        helper.RewardedAdDisplayedEvent();
        helper.RewardedAdReceivedRewardEvent();
    } else {
        AdClient::Show(helper._rewardedAdUnitId);
    }
    return true;
}

void RewardedAdsManager::PretendToBeAnEditor(bool editor) {
    *isEditor = editor;
}

bool RewardedAdsManager::IsPretendingToBeAnEditor() {
    return *isEditor;
}

Event<const std::string&>& RewardedAdsManager::OnRewardedAdClickedEvent() {
    return *onClicked;
}

Event<>& RewardedAdsManager::OnRewardedAdReceivedRewardEvent() {
    return *onReceivedReward;
}

Event<>& RewardedAdsManager::OnRewardedAdNotAvailable() {
    return *onNotAvailable;
}

Event<const Value&>& RewardedAdsManager::OnRewardedAdStarted() {
    return *onStarted;
}

RewardedAdsManager& RewardedAdsManager::PrepareHelperObject() {
    return GetKeptRunner<RewardedAdsManager>("RewardedAdsManager");
}

void RewardedAdsManager::InitRewardedAds() {
    const RewardedAdsSettings& settings = RewardedAdsSettings::GetInstance();
    _rewardedAdUnitId =
        (DeviceInfo::IsAndroid() ? settings.androidSettings : settings.otherSettings).rewardedAdUnitId;
    InitializeRewardedAds();
}

void RewardedAdsManager::InitializeRewardedAds() {
    // Without a unit id nothing is subscribed and nothing is loaded.
    if (_rewardedAdUnitId.empty()) {
        return;
    }
    AdEvents& client = AdClient::Events();
    client.loaded.Add({this, &RewardedAdsManager::OnRewardedAdLoadedEvent});
    client.hidden.Add({this, &RewardedAdsManager::OnRewardedAdDismissedEvent});
    client.loadFailed.Add({this, &RewardedAdsManager::OnRewardedAdFailedEvent});
    client.displayFailed.Add({this, &RewardedAdsManager::RewardedAdFailedToDisplayEvent});
    client.clicked.Add({this, &RewardedAdsManager::RewardedAdClickedEvent});
    client.displayed.Add({this, &RewardedAdsManager::RewardedAdDisplayedEvent});
    client.rewarded.Add({this, &RewardedAdsManager::RewardedAdReceivedRewardEvent});
    LoadRewardedAd();
}

void RewardedAdsManager::LoadRewardedAd() {
    AdClient::Load(_rewardedAdUnitId);
}

Routine RewardedAdsManager::CallWithDelay(Callback<> action, float delaySeconds) {
    co_await WaitSeconds{delaySeconds};
    action();
}

void RewardedAdsManager::OnRewardedAdFailedEvent() {
    // The wait doubles with each failure in a row: 2, 4, then 8 seconds. A successful load resets
    // the count.
    const float delaySeconds = std::ldexp(1.f, ++_retryAttempt);
    StartRoutine(CallWithDelay({this, &RewardedAdsManager::LoadRewardedAd}, delaySeconds));
}

void RewardedAdsManager::RewardedAdClickedEvent(const std::string& adUnitId) {
    onClicked->Invoke(adUnitId);
}

void RewardedAdsManager::RewardedAdDisplayedEvent() {
    // Asks for the next advertisement while this one is on screen.
    LoadRewardedAd();
    onStarted->Invoke(_rewardedAdCustomData);
}

void RewardedAdsManager::RewardedAdReceivedRewardEvent() {
    onReceivedReward->Invoke();
    _onRewardedAdReceivedRewardEvent();
}

} // namespace tide
