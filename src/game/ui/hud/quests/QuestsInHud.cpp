/*
 * Fills the HUD with cards for the active quests, up to QuestsManager::MAX_QUESTS_IN_HUD, and
 * refills it when a quest is claimed, the language changes or the quests are swapped. Every card
 * comes from ItemFactoryWrapper, which counts cards in _visibleQuests and uses _shownQuests to
 * slide in only those not yet seen. A created quest is added to the present cards instead of
 * refilling the container.
 */
#include "game/ui/hud/quests/QuestsInHud.h"

#include "engine/inject/Container.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/QuestEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/story/QuestModel.h"
#include "game/progression/quests/QuestsManager.h"
#include "platform/backend/BackendLocalization.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float SWAP_SECONDS = 1;

} // namespace

void QuestsInHud::ShowItems() {
    // The localization listener stays on while this is disabled, and the delayed refill after a
    // swap can also arrive then. OnEnable fills the list anyway.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The count must start again before each refill, or the cards of the last one would use up the
    // limit.
    _visibleQuests = 0;
    TransformExtensions::Fill(*container, _questsManager->GetActiveQuests().ToVector(),
                              [this](const SharedQuest& quest) { return ItemFactoryWrapper(quest); });
}

void QuestsInHud::Construct(Container& services) {
    _questsManager = services.Resolve<QuestsManager>();
    _questsFactory = services.Resolve<QuestHudView::Factory>();
    BackendLocalization::OnLocalizationChanged().Add({this, &QuestsInHud::ShowItems});
}

void QuestsInHud::OnEnable() {
    ShowItems();
    GlobalEvents::Quests().QuestWasClaimed.Add({this, &QuestsInHud::ShowItems});
    GlobalEvents::Quests().QuestWasCreated.Add({this, &QuestsInHud::OnQuestCreated});
    _questsManager->ActiveQuestSwappedInList.Add({this, &QuestsInHud::OnActiveQuestSwappedInList});
}

void QuestsInHud::OnDisable() {
    GlobalEvents::Quests().QuestWasClaimed.Remove({this, &QuestsInHud::ShowItems});
    GlobalEvents::Quests().QuestWasCreated.Remove({this, &QuestsInHud::OnQuestCreated});
    _questsManager->ActiveQuestSwappedInList.Remove({this, &QuestsInHud::OnActiveQuestSwappedInList});
}

QuestHudView* QuestsInHud::ItemFactoryWrapper(const SharedQuest& quest) {
    if (_visibleQuests >= QuestsManager::MAX_QUESTS_IN_HUD) {
        return nullptr;
    }
    ++_visibleQuests;
    QuestHudView& card = _questsFactory->Create(quest);
    // The insert succeeds only for an id that is not in the set, so a refill shows known quests at
    // rest.
    if (_shownQuests.insert(card.GetBexelId()).second) {
        card.ShowMoveInAnimation();
    }
    return &card;
}

/// The other cards stay: finishing a quest creates the next, and a new card would not show that it finished.
void QuestsInHud::OnQuestCreated(const SharedQuest& quest) {
    // The count goes on from the last fill, so with the limit reached the wrapper returns null.
    TransformExtensions::CreateAndAdd(*container, quest,
                                      [this](const SharedQuest& added) { return ItemFactoryWrapper(added); });
}

void QuestsInHud::OnActiveQuestSwappedInList(const SharedQuest& newHeadQuest,
                                             const SharedQuest& replacedQuest) {
    const std::vector<QuestHudView*> cards = container->GetComponentsInChildren<QuestHudView>();
    if (cards.empty()) {
        return;
    }
    // Cards are matched by the quest object they hold. If none holds the replaced quest, the first
    // card leaves in its place.
    const auto replaced = std::ranges::find(cards, replacedQuest, &QuestHudView::GetData);
    (replaced == cards.end() ? cards.front() : *replaced)->HideWithAnimation();
    // Forgetting both ids lets either quest slide in again when the refill shows it.
    _shownQuests.erase(newHeadQuest->GetQuestModel()->bexelId);
    _shownQuests.erase(replacedQuest->GetQuestModel()->bexelId);
    // As long as the card's own slide, so the refill comes when the old card has left.
    TimedRoutines::Wait(SWAP_SECONDS, {this, &QuestsInHud::ShowItems});
}

void QuestsHudInstaller::Install(Container& container) {
    container.Bind<QuestHudView::Factory>(PoolSettings{cardTemplate.Get()});
}

} // namespace tide
