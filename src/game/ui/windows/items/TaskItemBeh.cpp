/*
 * Shows a quest task's progress, as reported by the quests manager, against the count it asks for.
 * The base's `OnSpawned` stores the task and calls `Refresh`, and inventory events call it again
 * while the view is enabled. The model and the amount are read from the task each time, so nothing
 * but `_isActive` is cached.
 */
#include "game/ui/windows/items/TaskItemBeh.h"

#include "engine/assets/Sprite.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/records/Quests.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

namespace {

constexpr Color INVALID_COLOR{1, 0, 1, 1};

} // namespace

void TaskItemBeh::Refresh() {
    // An inventory event may come while there is no task, and then the drawing is left alone. A
    // task without an item model is marked as invalid below instead.
    if (!_data) {
        return;
    }
    if (!GetModel()) {
        _baseItem->SetText("INVALID\nITEM", INVALID_COLOR, "", Color::Clear());
        return;
    }
    const int progress = _questsManager->GetTaskProgress(*_data);
    // Progress 2 of 5 gives "2/5" on red; 5 of 5 gives "5/5" on green.
    _isActive = progress >= GetAmount();
    _baseItem->SetImage(GetIconName());
    _baseItem->SetText(FormatText("{0}/{1}", progress, GetAmount()));
    _baseItem->SetBg(_isActive ? bgGreen.Get() : bgRed.Get());
}

const models::ItemModel* TaskItemBeh::GetModel() const {
    // The cast gives null for a missing task as well as for one of another kind.
    const auto* task = _data ? dynamic_cast<const models::QuestTaskItem*>(_data->GetTask()) : nullptr;
    return task ? task->item.Get() : nullptr;
}

int TaskItemBeh::GetAmount() const {
    // Works for any kind of task, so the amount can be above zero while `GetModel` is null.
    return _data && _data->GetTask() ? _data->GetTask()->count : 0;
}

void TaskItemBeh::Construct(Container& container) {
    _questsManager = container.Resolve<QuestsManager>();
    _baseItem = GetComponent<BaseItem>();
    _baseItem->BlockBgAutoUpdate(true);
}

void TaskItemBeh::OnCreate() {
    if (auto* button = GetComponent<MyButton>()) {
        button->onClick.Add({this, [this] { PopupsManager::ShowItemInfoPopup(this); }});
    }
}

void TaskItemBeh::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &TaskItemBeh::Refresh});
}

void TaskItemBeh::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &TaskItemBeh::Refresh});
}

} // namespace tide
