/*
 * Shows timed banners for a new level and for quests that were claimed automatically. The
 * subclasses subscribe to their events on creation and call Show, which fades the banner in and
 * starts a timer that ends in Hide. With the times given, the banner starts to fade after 4.3
 * seconds and is switched off at 4.6.
 */
#include "game/ui/overlays/Banners.h"

#include "engine/canvas/CanvasGroup.h"
#include "game/core/InjectHelper.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/records/Quests.h"
#include "game/fx/EffectsManager.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void AnimatedPopup::OnCreate() {
    GetNode().SetActive(false);
}

void AnimatedPopup::Show() {
    // Without this, a banner shown again after 3 seconds would be hidden by the old timer 1.3
    // seconds later.
    _stay.Stop();
    canvasGroup->alpha = 0;
    GetNode().SetActive(true);
    // Under an inactive parent the banner is given up, or it would turn up whenever that parent is
    // switched on.
    if (!GetNode().IsActiveInHierarchy()) {
        GetNode().SetActive(false);
        return;
    }
    FadeGroup(*canvasGroup, 1, ShowTime);
    _stay = TimedRoutines::Wait(ShowTime + StayTime, {this, &AnimatedPopup::Hide});
}

void AnimatedPopup::Hide() {
    if (!GetNode().IsActiveInHierarchy()) {
        GetNode().SetActive(false);
        return;
    }
    FadeGroup(*canvasGroup, 0, HideTime).OnComplete({this, [this] { GetNode().SetActive(false); }});
}

void LevelUpPopup::OnCreate() {
    AnimatedPopup::OnCreate();
    GlobalEvents::Player().PlayerLevelUp.Add({this, &LevelUpPopup::OnLevelUp});
}

void LevelUpPopup::OnLevelUp() {
    Show();
    if (SceneNode* player = InjectHelper::GetPlayerTrm()) {
        EffectsManager::InstantiateEffect(EffectsManager::EffectType::LevelUp, *player, true);
    }
}

void QuestCompletedPopup::OnCreate() {
    AnimatedPopup::OnCreate();
    const auto onClaimed = [this](const std::shared_ptr<records::QuestData>& quest, bool autoClaim) {
        // Quests that the player claimed by hand bring no banner.
        if (autoClaim) {
            questItem->SetImage(quest->GetQuestModel()->iconName);
            Show();
        }
    };
    GlobalEvents::Quests().QuestWasClaimed.Add({this, onClaimed});
}

} // namespace tide
