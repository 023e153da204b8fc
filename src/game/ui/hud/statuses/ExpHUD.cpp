/*
 * Drives an experience bar made of two fills, plus a label for the latest gain. A gain moves the
 * fills first, through `ShowGainOnBar`, and shows the label. After `EXP_SHOW_TIME`, `HideExpLabel`
 * sets both fills from the profile and fades the label out. `_labelRoutine` holds whichever step
 * is running, the wait or the fade.
 */
#include "game/ui/hud/statuses/ExpHUD.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/PlayerEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/rules/story/PlayerInfoExtension.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

// A requirement below 1 counts as 1, which rules out a division by zero. 30 of 120 gives 0.25.
float ShareOf(int experience, int required) {
    return static_cast<float>(experience) / static_cast<float>(std::max(required, 1));
}

} // namespace

void ExpHUD::UpdateLevel() {
    const records::PlayerInfo& info = _gameProfile->GetPlayerInfo();
    const bool isMax = PlayerInfoExtension::IsMaxLevel(info);
    currentLevel->SetText(
        FormatText("{0} {1}", info.GetLevel(), BackendLocalization::Get(isMax ? "UI/MAX" : "UI/LVL")));
    expBar->SetActive(!isMax);
}

void ExpHUD::SetExpAmount() {
    const records::PlayerInfo& info = _gameProfile->GetPlayerInfo();
    const float share = ShareOf(info.GetExperience(), PlayerInfoExtension::GetRequiredExperience(info));
    currentExp->SetFillAmount(share);
    nextExp->SetFillAmount(share);
}

void ExpHUD::HideExpLabel() {
    SetExpAmount();
    // The clamp keeps the alpha from going below 0 if the progress passes 1.
    const auto fade = [this](float progress) { SetLabelAlpha(std::max(1 - progress, 0.f)); };
    _labelRoutine =
        TimedRoutines::EveryFrame(EXP_FADE_TIME, {this, fade}, {this, [this] { SetLabelAlpha(0); }});
}

void ExpHUD::Construct(Container& container) {
    _gameProfile = container.Resolve<GameProfile>();
}

void ExpHUD::OnCreate() {
    GlobalEvents::Player().PlayerLevelUp.Add({this, &ExpHUD::UpdateLevel});
    GlobalEvents::Player().PlayerAddExperience.Add({this, &ExpHUD::OnExperienceAdded});
    BackendLocalization::OnLocalizationChanged().Add({this, &ExpHUD::UpdateLevel});
    UpdateLevel();
    SetExpAmount();
    SetLabelAlpha(0);
}

void ExpHUD::OnExperienceAdded(const std::shared_ptr<records::PlayerInfo>& info, int gain) {
    // A wait or fade left from an earlier gain would hide the new label too early, so it is
    // stopped before the label is shown again.
    _labelRoutine.Stop();
    SetLabelAlpha(1);
    earnedExp->SetText(FormatText("+{0} {1}", gain, BackendLocalization::Get("UI/EXP")));
    ShowGainOnBar(*info);
    _labelRoutine = TimedRoutines::Wait(EXP_SHOW_TIME, {this, &ExpHUD::HideExpLabel});
}

void ExpHUD::ShowGainOnBar(const records::PlayerInfo& info) {
    const int required = PlayerInfoExtension::GetRequiredExperience(info);
    // Short of a level-up only `nextExp` moves, and the gap to `currentExp` is the gain.
    if (info.GetExperience() < required) {
        nextExp->SetFillAmount(ShareOf(info.GetExperience(), required));
        return;
    }
    // The level-up has not been applied yet.
    currentExp->SetFillAmount(0);
    // Only what exceeds the old requirement counts toward the next level: 130 experience with 100
    // required and 200 for the next level fills 30 / 200 = 0.15.
    nextExp->SetFillAmount(
        ShareOf(info.GetExperience() - required, PlayerInfoExtension::GetNextRequiredExperience(info)));
}

void ExpHUD::SetLabelAlpha(float alpha) {
    earnedExp->SetColor(earnedExp->GetColor().WithAlpha(alpha));
}

} // namespace tide
