/*
 * Shows one quest as a HUD card and animates what changes on it. Each refresh reads the quest's
 * default task, then hands the count to ShowProgress and the completion flag to ShowStatus, which
 * compare them with _progressText and _status to choose between a plain write and an animation. A
 * count that changes while the card is sliding is held back, and BounceLatestProgress shows it
 * once the slide ends. Spawning clears both remembered values, so a card used again does not
 * animate against its last quest.
 */
#include "game/ui/hud/quests/QuestHudView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/events/QuestEvents.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/rules/story/QuestDataExtension.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/ui/windows/items/BaseItem.h"
#include "platform/backend/BackendLocalization.h"

#include <cmath>

namespace tide {

namespace {

constexpr float SLIDE_SECONDS = 1;
constexpr float CLAIM_TURN_SECONDS = 0.3f;
constexpr Color CLAIM_COLOR{0, 1, 0, 1};

// Rounds to a whole unit, so 12.6 becomes 13, and leaves y as it was.
void PutAt(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({std::round(x), rect.GetAnchoredPosition().y});
}

Tween Slide(RectTransform& rect, float from, float to, Ease ease) {
    // A slide still running would go on writing x against the new one. The card is then put at its
    // start at once, rather than when the tween first updates.
    Tweens::Kill(rect);
    PutAt(rect, from);
    const auto show = [&rect, from, to](float share) { PutAt(rect, std::lerp(from, to, share)); };
    return Tweens::Run(rect, SLIDE_SECONDS, show).SetEase(ease);
}

} // namespace

const std::string& QuestHudView::GetBexelId() const {
    return _data->GetQuestModel()->bexelId;
}

void QuestHudView::OnSpawned(const std::shared_ptr<records::QuestData>& quest) {
    // With no status and no progress text, the first refresh writes its values directly instead of
    // bouncing the count or fading to the claim. The positions and the alpha undo what an earlier
    // slide or fade left behind.
    _status = Status::None;
    _progressText.clear();
    PutAt(*card, 0);
    PutAt(*description, DESCRIPTION_REST_X);
    descriptionFade->alpha = 1;
    GenericFactory1::OnSpawned(quest);
}

void QuestHudView::Refresh() {
    const auto task = _data ? QuestDataExtension::GetDefaultTask(*_data) : nullptr;
    if (!task) {
        return;
    }
    itemView->SetImage(_data->GetQuestModel()->iconName);
    // Written before ShowStatus, which replaces it with the claim text once the task is complete.
    itemView->SetText2(task->GetTask()->description.GetValue());
    ShowProgress(_questsManager->GetTaskProgress(*task), task->GetTask()->count);
    ShowStatus(_questsManager->IsTaskCompleted(*task));
}

void QuestHudView::ShowMoveInAnimation() {
    Slide(*card, hiddenX, 0, Ease::OutBounce).OnComplete({this, &QuestHudView::BounceLatestProgress});
}

void QuestHudView::HideWithAnimation() {
    Slide(*card, 0, hiddenX, Ease::Linear);
}

void QuestHudView::Construct(Container& container) {
    _questsManager = container.Resolve<QuestsManager>();
}

void QuestHudView::OnEnable() {
    GlobalEvents::Quests().TaskUpdated.Add({this, &QuestHudView::TaskWasUpdated});
}

void QuestHudView::OnDisable() {
    GlobalEvents::Quests().TaskUpdated.Remove({this, &QuestHudView::TaskWasUpdated});
    Tweens::Complete(*card);
    Tweens::Complete(*description);
    Tweens::Complete(*descriptionFade);
    // Comes last because the end of a slide or of a fade can start this sequence through
    // BounceLatestProgress.
    _bounceTextSequence.Complete();
}

void QuestHudView::ShowProgress(int progress, int count) {
    const std::string text = FormatText("{0}/{1}", progress, count);
    // A zero count, the first text after a spawn and an unchanged text are written without a
    // bounce. Otherwise the text bounces, unless the card is sliding: going from 2/5 to 3/5 then
    // leaves 2/5 on the label until the slide completes.
    if (progress == 0 || _progressText.empty() || text == _progressText) {
        itemView->text->SetText(text);
    } else if (!Tweens::IsTweening(*card)) {
        BounceProgressText(text);
    }
    _progressText = text;
}

void QuestHudView::ShowStatus(bool isComplete) {
    // Only a step from InProgress to Complete plays the claim animation. A quest that is already
    // complete when its card spawns comes from None and gets the claim look at once, as does any
    // later refresh of a complete one.
    const Status previous = std::exchange(_status, isComplete ? Status::Complete : Status::InProgress);
    if (!isComplete) {
        SetTextsColor(Color::White());
    } else if (previous == Status::InProgress) {
        StartRoutine(ShowClaimWithAnimation());
    } else {
        ApplyQuestComplete();
    }
}

void QuestHudView::SetTextsColor(Color color) {
    itemView->SetTextColor(color);
    itemView->SetText2Color(color);
}

void QuestHudView::ApplyQuestComplete() {
    itemView->SetText2(BackendLocalization::Get("CLAIM_REWARD"));
    SetTextsColor(CLAIM_COLOR);
}

// The description fades out and back in rather than sliding through the card's clipped edge, where its
// words would show cut for most of the change.
Routine QuestHudView::ShowClaimWithAnimation() {
    FadeDescription(0, CLAIM_TURN_SECONDS);
    // Waits exactly as long as the fade out takes, so that the words change while they are
    // invisible.
    co_await WaitSeconds{CLAIM_TURN_SECONDS};
    ApplyQuestComplete();
    FadeDescription(1, SLIDE_SECONDS, {this, &QuestHudView::BounceLatestProgress});
}

void QuestHudView::FadeDescription(float alpha, float seconds, const Callback<>& onComplete) {
    CanvasGroup& group = *descriptionFade;
    Tweens::Kill(group);
    // Starts from the present alpha, so a fade that cuts another short does not jump: from 0.4 to
    // 1 it passes 0.7 halfway.
    const float from = group.alpha;
    Tweens::Run(group, seconds, [&group, from, alpha](float share) {
        group.alpha = std::lerp(from, alpha, share);
    }).OnComplete(onComplete);
}

void QuestHudView::BounceProgressText(const std::string& text) {
    // BounceLatestProgress runs after every slide in and every claim fade, and mostly finds the
    // label up to date.
    if (itemView->text->GetText() == text) {
        return;
    }
    SceneNode& label = itemView->text->GetNode();
    _bounceTextSequence.Kill();
    // The label grows to double size, changes its text there, holds, then dips to 0.8 and settles
    // at 1, in 0.65 seconds altogether. The callback keeps its own copy of the text, as the
    // argument may refer to _progressText, which can change meanwhile.
    _bounceTextSequence = Tweens::MakeSequence(*this)
                              .Append(Tweens::Scale(label, Vec3(2), 0.15f))
                              .AppendCallback({this, [this, text] { itemView->text->SetText(text); }})
                              .AppendInterval(0.3f)
                              .Append(Tweens::Scale(label, Vec3(0.8f), 0.1f))
                              .Append(Tweens::Scale(label, Vec3(1), 0.1f));
}

} // namespace tide
