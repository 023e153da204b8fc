/*
 * Fills a quest's row from its data and answers its two buttons. Refresh rebuilds the task and
 * reward icons, the progress bar, the buttons and the colours, asking the quests manager whether
 * the quest is complete. A claim that the manager accepts sends copies of the reward icons flying
 * to the bag. The other button opens the quest's hint or, without one, something that helps with
 * its first item or construction task.
 */
#include "game/ui/windows/quests/QuestView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/scene/Template.h"
#include "engine/text/FormatText.h"
#include "game/core/InjectTag.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/UiEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/items/BaseItem.h"

#include <numbers>

namespace tide {

namespace {

// How far the path bends to the side at mid-flight.
constexpr float FLIGHT_BULGE = 54; ///< Reference pixels.
constexpr float BAG_APPEARS_AT_SECONDS = 0.6f;
constexpr float BAG_LEAVES_AT_SECONDS = 1.6f;

/// Shows the item, or the recipe of the construction, that the first such task asks for.
bool ShowWhatIsWanted(const models::QuestModel& quest) {
    // Takes tasks in order and stops at the first item or construction task. Tasks of other kinds
    // are passed over, and false tells the caller that nothing was opened.
    for (const models::QuestTask* task : quest.tasks) {
        if (const auto* collect = dynamic_cast<const models::QuestTaskItem*>(task)) {
            PopupsManager::ShowItemInfoPopup(std::make_shared<ItemInfo>(collect->item.Get(), collect->count));
            return true;
        }
        if (const auto* build = dynamic_cast<const models::QuestTaskConstruction*>(task)) {
            GlobalEvents::Ui().OpenWindow.Invoke(
                WindowType::Craft, DataEditor::FindFirstRecipeForItem(build->construction.Get()));
            return true;
        }
    }
    return false;
}

} // namespace

void QuestView::Refresh() {
    // A row without data or tasks keeps what it showed before.
    if (!_data || _data->GetTasks().IsEmpty()) {
        return;
    }
    const models::QuestModel& model = *_data->GetQuestModel();
    questIcon->SetImage(model.iconName);
    questIcon->SetText(model.description.GetValue());
    questIconComplete->SetImage(model.iconName);
    SetRequiredResourceIcons();
    SetRewardIcons(model.reward);
    SetClaimActive(IsCompleted());
    SetTaskProgress();
    ChangeColors(IsCompleted());
}

bool QuestView::IsCompleted() const {
    return _questsManager->IsQuestCompleted(*_data);
}

void QuestView::Construct(Container& container) {
    _requiredItemFactory = container.Resolve<TaskItemBeh::Factory>();
    // Both reward factories have the same type, so only the tag tells them apart.
    _rewardItemFactory = container.Resolve<ItemIconWithAmount::Factory>(InjectTag::QuestReward);
    _rewardItemCompletedFactory =
        container.Resolve<ItemIconWithAmount::Factory>(InjectTag::QuestRewardCompleted);
    _bagPivot = container.Resolve<SceneNode>(InjectTag::BagPivot);
    _questsManager = container.Resolve<QuestsManager>();
}

void QuestView::OnCreate() {
    claimButton->onClick.Add({this, &QuestView::ClaimWasClicked});
    showButton->onClick.Add({this, &QuestView::ShowWasClicked});
}

void QuestView::SetRequiredResourceIcons() {
    auto tasks = _data->GetTasks().ToVector();
    // Tasks that do not ask for an item get no icon here, though SetTaskProgress still counts
    // them.
    std::erase_if(
        tasks, [](const auto& task) { return !dynamic_cast<const models::QuestTaskItem*>(task->GetTask()); });
    TransformExtensions::Fill(
        *requiredResourcesContainer,
        tasks, [this](const auto& task) -> auto& { return _requiredItemFactory->Create(task); });
    requiredItems->SetActive(!tasks.empty());
}

void QuestView::SetRewardIcons(const std::vector<models::Ingredient>& reward) {
    // The pool is chosen when the icons are made, so a row changes to the completed look only on
    // its next Refresh.
    ItemIconWithAmount::Factory& pool = IsCompleted() ? *_rewardItemCompletedFactory : *_rewardItemFactory;
    TransformExtensions::Fill(
        *rewardContainer,
        reward, [&pool](const auto& ingredient) -> auto& { return pool.Create(ingredient); });
}

void QuestView::SetClaimActive(bool isActive) {
    claimButton->GetNode().SetActive(isActive);
    showButton->GetNode().SetActive(!isActive);
}

// Adds all tasks into one bar: 3 of 5 and 2 of 10 give "5/15" and a third of the bar.
void QuestView::SetTaskProgress() {
    int progress = 0;
    int count = 0;
    for (const auto& task : _data->GetTasks()) {
        progress += _questsManager->GetTaskProgress(*task);
        count += task->GetTask()->count;
    }
    // Progress at or above the count fills the bar. That also covers a count of 0, which would
    // otherwise be a division by zero.
    questProgress->SetFillAmount(progress < count ? static_cast<float>(progress) / static_cast<float>(count)
                                                  : 1);
    questProgressText->SetText(FormatText("{0}/{1}", progress, count));
}

void QuestView::ChangeColors(bool isComplete) {
    questProgress->SetColor(isComplete ? COMPLETE_COLOR : IN_PROGRESS_COLOR);
    questIconComplete->GetNode().SetActive(isComplete);
    questHeaderLine->SetColor(isComplete ? COMPLETE_COLOR : BLUE_COLOR);
}

void QuestView::ClaimWasClicked() {
    if (_questsManager->ClaimQuest(*_data)) {
        ShowAnimatedReward();
    }
}

void QuestView::ShowAnimatedReward() {
    // Takes the icons still lying in the row, so they must not be cleared between the claim and
    // this call.
    const std::vector<BaseItem*> rewards = rewardContainer->GetComponentsInChildren<BaseItem>();
    if (rewards.empty()) {
        return;
    }
    for (const BaseItem* reward : rewards) {
        FlyToBag(*reward->image);
    }
    SceneNode* bag = _bagPivot.Get();
    // Both waits are tied to the bag and capture only the bag, so they do not depend on this row.
    TimedRoutines::Wait(BAG_APPEARS_AT_SECONDS, {bag, [bag] { bag->SetActive(true); }});
    TimedRoutines::Wait(BAG_LEAVES_AT_SECONDS, {bag, [bag] { bag->SetActive(false); }});
}

/// The copy owns its flight, which outlasts this row.
void QuestView::FlyToBag(const Image& source) {
    // Hangs from the row's parent rather than the row, so it does not go when the row does.
    SceneNode* copy = &flyingRewardTemplate->Instantiate({.parent = GetNode().GetParent()});
    copy->GetComponent<Image>()->SetSprite(source.GetSprite());
    RectTransform::Of(*copy).SetSize(RectTransform::Of(source.GetNode()).GetSize());
    // Both end points are captured by value at take-off, so the path stays fixed if the list
    // scrolls or the row is reused.
    const auto fly = [copy, from = source.GetNode().GetPosition(), to = _bagPivot->GetPosition()](float t) {
        // The sine is 0 at both ends and 1 at t = 0.5, so the copy leaves from the icon, swings 54
        // towards negative x halfway and lands on the bag.
        copy->SetPosition(Lerp(from, to, t) -
                          Vec3(std::sin(t * std::numbers::pi_v<float>) * FLIGHT_BULGE, 0, 0));
    };
    TimedRoutines::EveryFrame(FLYING_RESOURCES_DURATION, {copy, fly}, {copy, [copy] { copy->Destroy(); }});
}

void QuestView::ShowWasClicked() const {
    const models::QuestModel& model = *_data->GetQuestModel();
    const bool hasHint = model.hintHeader.HasValue() && model.hintText.HasValue();
    // A hint counts only with both header and text, and then ShowWhatIsWanted is not called at
    // all. Without one the popup is the last resort, for quests with no item or construction task.
    if (hasHint || !ShowWhatIsWanted(model)) {
        PopupsManager::ShowPopup(model.hintHeader.GetValue(), model.hintText.GetValue(), model.hintIcon);
    }
}

} // namespace tide
