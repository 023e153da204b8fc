#pragma once

#include "engine/tween/Tween.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/GenericFactory1.h"

namespace tide {

class BaseItem;
class CanvasGroup;
class QuestsManager;
class RectTransform;

/// A quest's card on the HUD. It follows the quest's first task, and asks for the claim when that is done.
class QuestHudView final : public GenericFactory1<std::shared_ptr<records::QuestData>> {
public:
    using Factory = FactoryOf<QuestHudView>;

    /// The anchored x at which the description rests.
    static constexpr float DESCRIPTION_REST_X = -90;

    /// Its first text is the progress, its second the description.
    Link<BaseItem> itemView{this, "itemView"};
    Link<RectTransform> card{this, "card"};
    Link<RectTransform> description{this, "description"};
    /// Fades the description out and in as the card turns to its claim.
    Link<CanvasGroup> descriptionFade{this, "descriptionFade"};
    /// The card's anchored x while it is off the screen.
    float hiddenX = 500;

    [[nodiscard]] const std::string& GetBexelId() const;

    void OnSpawned(const std::shared_ptr<records::QuestData>& quest) override;
    void Refresh() override;
    void ShowMoveInAnimation();
    void HideWithAnimation();

private:
    enum class Status { None, InProgress, Complete };

    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void TaskWasUpdated() { Refresh(); }
    void ShowProgress(int progress, int count);
    void ShowStatus(bool isComplete);
    void SetTextsColor(Color color);
    void ApplyQuestComplete();
    Routine ShowClaimWithAnimation();
    void FadeDescription(float alpha, float seconds, const Callback<>& onComplete = {});
    void BounceLatestProgress() { BounceProgressText(_progressText); }
    void BounceProgressText(const std::string& text);

    Ref<QuestsManager> _questsManager;
    Status _status = Status::None;
    std::string _progressText;
    Sequence _bounceTextSequence;
};

} // namespace tide
