/*
 * Keeps the quest list in line with the manager's active quests without moving rows under the
 * player's finger. A claim only dims its row and sets a flag; once the list has been left alone,
 * OnUpdate calls ShowItems, which marks each row as kept, new or removed. The stages then run from
 * Disappear through Move to Appear, or straight to Appear when nothing leaves. _questsInfo holds
 * the rows in order, and a row's index there decides its height.
 */
#include "game/ui/windows/quests/TabQuests.h"

#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Layout.h"
#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "game/core/events/QuestEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/progression/quests/QuestsManager.h"

#include <algorithm>

namespace tide {

// Without animation the rows are thrown away and built anew; with it the present rows are compared
// with the active quests, so those that stay keep their place.
void TabQuests::ShowItems(bool animated) {
    if (!animated) {
        RemoveChildren();
    }
    _isClaimWaiting = false;
    FillContent(animated);
    UpdateNoQuestsGroup();
}

void TabQuests::Construct(Container& services) {
    _questsManager = services.Resolve<QuestsManager>();
    _itemsFactory = services.Resolve<QuestView::Factory>();
}

void TabQuests::OnEnable() {
    ShowItems(false);
    // Starts with the wait already served, so a list just opened counts as left alone until a
    // finger comes down.
    _sinceTouch = STILL_AFTER_TAP_SECONDS;
    GlobalEvents::Quests().QuestWasClaimed.Add({this, &TabQuests::QuestWasClaimed});
    Input::OnPointerDown().Add({this, &TabQuests::OnPointerDown});
}

void TabQuests::OnDisable() {
    GlobalEvents::Quests().QuestWasClaimed.Remove({this, &TabQuests::QuestWasClaimed});
    Input::OnPointerDown().Remove({this, &TabQuests::OnPointerDown});
}

// Finds the claimed rows by their absence from the active quests, so the manager must have dropped
// the quest before it raises this event.
void TabQuests::QuestWasClaimed() {
    for (const QuestInfo& info : _questsInfo) {
        if (IsGone(info)) {
            info.canvasGroup->interactable = false;
            info.canvasGroup->alpha = std::min(info.canvasGroup->alpha, CLAIMED_ALPHA);
        }
    }
    _isClaimWaiting = true;
}

bool TabQuests::IsLeftAlone() const {
    const bool isTouched = !Input::GetTouches().empty() || Input::IsMouseHeld();
    return _sinceTouch >= STILL_AFTER_TAP_SECONDS && !isTouched;
}

void TabQuests::CloseUpWhenLeftAlone() {
    // Capped at exactly the limit that IsLeftAlone compares with, so the sum does not grow while
    // the tab stays open.
    _sinceTouch = std::min(_sinceTouch + Time::GetDelta(), STILL_AFTER_TAP_SECONDS);
    if (_isClaimWaiting && IsLeftAlone()) {
        ShowItems(true);
    }
}

void TabQuests::OnUpdate() {
    // Goes before the switch, so that a close-up begun here plays its first step in the same
    // frame.
    CloseUpWhenLeftAlone();
    switch (_animationStatus) {
    case AnimationStatus::Disappear:
        return PlayDisappearAnimation();
    case AnimationStatus::Move:
        // A finger that came down while the claimed rows faded holds the rest in place a while longer.
        if (IsLeftAlone()) {
            PlayMoveAnimation();
        }
        return;
    case AnimationStatus::Appear:
        return PlayAppearAnimation();
    case AnimationStatus::None:
        return;
    }
}

void TabQuests::RemoveChildren() {
    TransformExtensions::RemoveChildren(*container);
    // The entries refer to the rows just removed, so they have to go with them.
    _questsInfo.clear();
}

void TabQuests::FillContent(bool animated) {
    // Every row is presumed gone until KeepOrAddRow finds its quest among the active ones; what is
    // left as Removed fades out.
    for (QuestInfo& info : _questsInfo) {
        info.status = QuestBarStatus::Removed;
    }
    for (const auto& quest : _questsManager->GetActiveQuests()) {
        KeepOrAddRow(quest, animated);
    }
    // Still counts the leaving rows, so the container keeps their room until RemoveOldQuests fits
    // it again.
    FitContainer();
    if (animated) {
        StartAnimation();
    }
    // Comes after StartAnimation, because a new row's right to taps depends on the stage.
    LetRowsTakeTaps();
}

void TabQuests::KeepOrAddRow(const std::shared_ptr<records::QuestData>& quest, bool animated) {
    // Compares the shared pointers, so a quest must stay the same object to keep its row.
    const auto kept = std::ranges::find_if(
        _questsInfo, [&](const QuestInfo& info) { return info.row->GetData() == quest; });
    if (kept != _questsInfo.end()) {
        kept->status = QuestBarStatus::None;
        // Undoes any dimming or unfinished fade.
        kept->canvasGroup->alpha = 1;
        kept->row->Refresh(); // The reward may have been what it was waiting for.
        return;
    }
    QuestView& row = _itemsFactory->Create(quest);
    TransformExtensions::CreateAndAdd(
        *container, quest, [&row](const auto&) -> auto& { return row; });
    // The size is the index this row is about to get. With three rows of 100, one of them leaving,
    // it starts at -350 and later slides up to -250.
    row.GetNode().SetLocalPosition({0, GetRowHeight(_questsInfo.size()), 0});
    _questsInfo.push_back(
        {row, row.GetComponent<CanvasGroup>(), animated ? QuestBarStatus::New : QuestBarStatus::None});
    _questsInfo.back().canvasGroup->alpha = animated ? 0 : 1;
}

void TabQuests::StartAnimation() {
    _animationTime = 0;
    // Removal goes first, and its stages lead on to Appear, so new rows stay unseen until the gap
    // has closed.
    if (HasRow(QuestBarStatus::Removed)) {
        _animationStatus = AnimationStatus::Disappear;
    } else if (HasRow(QuestBarStatus::New)) {
        _animationStatus = AnimationStatus::Appear;
    }
}

void TabQuests::UpdateNoQuestsGroup() {
    noQuestsGroup->SetActive(_questsInfo.empty());
}

void TabQuests::RemoveOldQuests() {
    const auto isLeaving = [](const QuestInfo& info) { return info.status == QuestBarStatus::Removed; };
    for (const QuestInfo& info : _questsInfo) {
        if (isLeaving(info)) {
            // Has to happen before the erase, which drops the list's references to these rows.
            info.row->Dispose();
        }
    }
    std::erase_if(_questsInfo, isLeaving);
    FitContainer();
    UpdateNoQuestsGroup(); // The last row may just have left.
}

void TabQuests::FitContainer() {
    LayoutElement& layout = *container->GetComponent<LayoutElement>();
    layout.SetPreferredSize(
        {layout.GetPreferredSize().x, static_cast<float>(_questsInfo.size()) * contentSize});
}

void TabQuests::PlayDisappearAnimation() {
    _animationTime += Time::GetDelta();
    if (_animationTime < DISAPPEAR_DURATION) {
        // After 0.05 of the 0.2 seconds this gives 0.75, which a row already dimmed to 0.5 ignores
        // until the fade falls below that.
        FadeOutLeavingRows(1 - _animationTime / DISAPPEAR_DURATION);
        return;
    }
    EnterStage(AnimationStatus::Move);
    RemoveOldQuests();
}

// Moves each row towards the height of its index at a steady speed: with 0.01 seconds a frame a
// step is 10, and a row 100 away needs ten of them. The clamp lands it exactly, without overshoot.
void TabQuests::PlayMoveAnimation() {
    const float step = Time::GetDelta() * MOVE_SPEED;
    bool haveAllArrived = true;
    for (std::size_t index = 0; index < _questsInfo.size(); ++index) {
        SceneNode& row = _questsInfo[index].row->GetNode();
        const float height = row.GetLocalPosition().y;
        const float distance = GetRowHeight(index) - height;
        row.SetLocalPosition({0, height + std::clamp(distance, -step, step), 0});
        // Uses the distance from before this step. With no time passed the step is 0 and no row
        // counts as arrived, so the stage waits.
        haveAllArrived &= std::abs(distance) < step;
    }
    if (haveAllArrived) {
        EnterStage(AnimationStatus::Appear);
    }
}

void TabQuests::PlayAppearAnimation() {
    _animationTime += Time::GetDelta();
    ApplyAlphaForStatusGroup(QuestBarStatus::New, std::min(_animationTime / APPEAR_DURATION, 1.0f));
    if (_animationTime < APPEAR_DURATION) {
        return;
    }
    // Rows still marked New take taps from here, since LetRowsTakeTaps lets them through once the
    // stage is None; their marks are cleared just after.
    EnterStage(AnimationStatus::None);
    for (QuestInfo& info : _questsInfo) {
        info.status = QuestBarStatus::None;
    }
}

void TabQuests::EnterStage(AnimationStatus stage) {
    _animationStatus = stage;
    // The fades measure from the start of their own stage.
    _animationTime = 0;
    LetRowsTakeTaps();
}

bool TabQuests::IsGone(const QuestInfo& info) const {
    const auto& active = _questsManager->GetActiveQuests();
    return std::ranges::find(active, info.row->GetData()) == active.end();
}

/// A row that stays keeps taking taps while the list closes up round it: a finger that comes down stops the
/// slide, so the tap lands where it was aimed. A claimed row takes none, and a new one none till it shows.
void TabQuests::LetRowsTakeTaps() {
    const bool isSettled = _animationStatus == AnimationStatus::None;
    for (const QuestInfo& info : _questsInfo) {
        const bool isShown = info.status != QuestBarStatus::New || isSettled;
        info.canvasGroup->interactable = isShown && !IsGone(info);
    }
}

/// A claimed row, dimmed while it held its place, fades on from there.
void TabQuests::FadeOutLeavingRows(float alpha) {
    for (const QuestInfo& info : _questsInfo) {
        if (info.status == QuestBarStatus::Removed) {
            info.canvasGroup->alpha = std::min(info.canvasGroup->alpha, alpha);
        }
    }
}

void TabQuests::ApplyAlphaForStatusGroup(QuestBarStatus status, float alpha) {
    for (const QuestInfo& info : _questsInfo) {
        if (info.status == status) {
            info.canvasGroup->alpha = alpha;
        }
    }
}

bool TabQuests::HasRow(QuestBarStatus status) const {
    return std::ranges::count(_questsInfo, status, &QuestInfo::status) > 0;
}

float TabQuests::GetRowHeight(std::size_t index) const {
    // Rows run downwards from the container's pivot, and the half puts each in the middle of its
    // slot: with 100 a row, -50, then -150.
    return -(static_cast<float>(index) + 0.5f) * contentSize;
}

} // namespace tide
