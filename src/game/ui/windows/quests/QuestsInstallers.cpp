/*
 * Binds the factories that QuestView and TabQuests resolve, each over a pool made from a linked
 * template.
 */
#include "game/ui/windows/quests/QuestsInstallers.h"

#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"
#include "game/ui/windows/quests/QuestView.h"

namespace tide {

void QuestsWndInstaller::Install(Container& container) {
    container.Bind<QuestView::Factory>(PoolSettings{questTemplate.Get(), 1});
}

void QuestsItemInstaller::Install(Container& container) {
    container.Bind<TaskItemBeh::Factory>(PoolSettings{taskItemTemplate.Get()});
    // The two reward bindings share one factory type, so each needs its own id, the same one that
    // QuestView::Construct resolves with.
    container.Bind<ItemIconWithAmount::Factory>(PoolSettings{rewardTemplate.Get()})
        .WithId(InjectTag::QuestReward);
    container.Bind<ItemIconWithAmount::Factory>(PoolSettings{rewardCompletedTemplate.Get()})
        .WithId(InjectTag::QuestRewardCompleted);
}

} // namespace tide
