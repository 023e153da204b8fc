/*
 * Covers start-up with a progress bar and a consent window, then fades out and destroys itself.
 * Loading messages move the bar, and a spawned hero, a death or a progress of 100 calls Complete.
 * The fade in OnUpdate begins once both completion and consent are in, whichever comes first. A
 * load failure puts a message in place of the consent window.
 */
#include "game/startup/WinSplash.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/FormatText.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/LoadingMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/services/WinGDPR.h"
#include "game/startup/GameLoader.h"
#include "platform/DeviceInfo.h"
#include "platform/Preferences.h"
#include "platform/backend/BackendStorage.h"

namespace tide {

void WinSplash::OnCreate() {
    // The splash has to outlive the scene changes that GameLoader makes beneath it.
    GetNode().KeepAcrossLoads();
    _tokens.push_back(MessageHub::Subscribe<GameLoadingProgress>({this, &WinSplash::OnProgress}));
    _tokens.push_back(MessageHub::Subscribe<PlayerHadDied>({this, &WinSplash::Complete}));
    GlobalEvents::Hero().PlayerWasSpawned.Add({this, &WinSplash::Complete});
    versionText->SetText(
        FormatText("v {0} [{1}]", DeviceInfo::GetVersion(), EnumName(GameLoader::GetEnvironment())));
    BackendStorage::OnLoadFailed().Add({this, &WinSplash::ShowLoadFailure});
    _isGDPRAccepted = Preferences::GetInt(CONSENT_KEY) == 1;
    if (!_isGDPRAccepted) {
        ShowGDPR();
    }
}

void WinSplash::OnUpdate() {
    if (!_isComplete || !_isGDPRAccepted) {
        return;
    }
    HideWhatLiesOverTheCover();
    // Scaling by frame time makes the fade last equally long at different frame rates: a frame as
    // long as a tenth of the duration takes 0.1 off the alpha.
    canvasGroup->alpha -= Time::GetDelta() / SPLASH_DISAPPEAR_DURATION;
    if (canvasGroup->alpha <= 0) {
        GetNode().Destroy();
    }
}

void WinSplash::OnDestroy() {
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::Hero().PlayerWasSpawned.Remove({this, &WinSplash::Complete});
}

void WinSplash::OnProgress(const GameLoadingProgress& message) {
    progressImage->SetFillAmount(static_cast<float>(message.content) / 100);
    if (message.content >= 100) {
        Complete();
    }
}

void WinSplash::Complete() {
    // Repeated calls do no harm, since only fixed values are set. The steps of GameLoader end at
    // 95, so the rest of the bar is filled here.
    progressImage->SetFillAmount(1);
    _isComplete = true;
}

void WinSplash::HideWhatLiesOverTheCover() {
    for (const Ref<SceneNode>& part : overCover) {
        if (part) {
            part->SetActive(false);
        }
    }
}

void WinSplash::ShowGDPR() {
    winGDPR->GetNode().SetActive(true);
    winGDPR->OnGDPRAccepted.Add({this, &WinSplash::OnGDPRAccepted});
}

void WinSplash::OnGDPRAccepted() {
    winGDPR->GetNode().SetActive(false);
    _isGDPRAccepted = true;
    Preferences::SetInt(CONSENT_KEY, 1);
}

void WinSplash::ShowLoadFailure(const std::string& message) {
    // The window is closed to make way for the message. This does not count as consent, so neither
    // the flag nor the preference is set.
    winGDPR->GetNode().SetActive(false);
    failurePanel->SetActive(true);
    failureText->SetText(message);
}

} // namespace tide
