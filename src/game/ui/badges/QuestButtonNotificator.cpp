/*
 * Lights the badge when a remembered flag and a live check agree: the flag is set by a new quest
 * and cleared when the `RandomIsland` window opens, while `QuestsManager` is asked at each refresh
 * whether a quest can be claimed.
 */
#include "game/ui/badges/QuestButtonNotificator.h"

#include "engine/inject/Container.h"
#include "game/core/events/QuestEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/progression/quests/QuestsManager.h"

namespace tide {

bool QuestButtonNotificator::ShouldNotify() const {
    return _shouldNotify && _questManager->AnyQuestToClaim();
}

void QuestButtonNotificator::Construct(Container& container) {
    _questManager = container.Resolve<QuestsManager>();
}

/// Listens for life, since the HUD is already hidden when the window reports that it has opened.
void QuestButtonNotificator::OnCreate() {
    GlobalEvents::Quests().QuestWasCreated.Add({this, &QuestButtonNotificator::OnQuestCreated});
    GlobalEvents::Ui().WindowWasOpened.Add({this, &QuestButtonNotificator::OnWindowOpened});
    // Quests already active at creation count as unseen, since their events may have come before
    // this listened.
    _shouldNotify = !_questManager->GetActiveQuests().IsEmpty();
}

void QuestButtonNotificator::OnQuestCreated() {
    _shouldNotify = true;
    UpdateNotificator();
}

void QuestButtonNotificator::OnWindowOpened(WindowType type) {
    if (type == WindowType::RandomIsland) {
        _shouldNotify = false;
        UpdateNotificator();
    }
}

} // namespace tide
