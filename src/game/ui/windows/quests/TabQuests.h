#pragma once

#include "game/ui/windows/quests/QuestView.h"

namespace tide {

class CanvasGroup;
struct Touch;

/// Lists the active quests. A claimed row stays where it is, dimmed and deaf, until no finger has come
/// down for a moment, so that the next claim of a quick run of them lands on the row the player aimed at;
/// then the old rows fade out, the rest close up (again only while the list is left alone), and new ones
/// fade in, and meanwhile no row takes a tap.
class TabQuests final : public Component {
public:
    static constexpr float DISAPPEAR_DURATION = 0.2f; ///< Seconds.
    static constexpr float APPEAR_DURATION = 0.2f;    ///< Seconds.
    static constexpr float MOVE_SPEED = 1000;         ///< Reference pixels a second.
    /// How long the list stands still after the last finger came down, while a claimed row waits to leave.
    static constexpr float STILL_AFTER_TAP_SECONDS = 1.5f;
    static constexpr float CLAIMED_ALPHA = 0.5f; ///< Of a claimed row while it holds its place.

    /// The height of one row.
    float contentSize = 100;
    /// The rows hang from its pivot, and it asks its layout for their height.
    Link<SceneNode> container{this, "container"};
    Link<SceneNode> noQuestsGroup{this, "noQuestsGroup"};

    void ShowItems(bool animated);

private:
    enum class QuestBarStatus { None, New, Removed };
    enum class AnimationStatus { None, Disappear, Move, Appear };

    struct QuestInfo {
        Ref<QuestView> row;
        Ref<CanvasGroup> canvasGroup;
        QuestBarStatus status = QuestBarStatus::None;
    };

    void Construct(Container& services) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void QuestWasClaimed();
    void OnPointerDown(const Touch&) { _sinceTouch = 0; }
    /// No finger has come down for a moment, and none is held.
    [[nodiscard]] bool IsLeftAlone() const;
    /// Closes the list up once it has been left alone for a moment after a claim.
    void CloseUpWhenLeftAlone();
    void RemoveChildren();
    void FillContent(bool animated);
    void KeepOrAddRow(const std::shared_ptr<records::QuestData>& quest, bool animated);
    void StartAnimation();
    void UpdateNoQuestsGroup();
    void RemoveOldQuests();
    void FitContainer();

    void PlayDisappearAnimation();
    void PlayMoveAnimation();
    void PlayAppearAnimation();
    void EnterStage(AnimationStatus stage);
    /// Claimed, or no longer active for another reason.
    [[nodiscard]] bool IsGone(const QuestInfo& info) const;
    void LetRowsTakeTaps();
    void FadeOutLeavingRows(float alpha);
    void ApplyAlphaForStatusGroup(QuestBarStatus status, float alpha);
    [[nodiscard]] bool HasRow(QuestBarStatus status) const;
    [[nodiscard]] float GetRowHeight(std::size_t index) const;

    Ref<QuestsManager> _questsManager;
    Ref<QuestView::Factory> _itemsFactory;
    std::vector<QuestInfo> _questsInfo; ///< From the top row down.
    AnimationStatus _animationStatus = AnimationStatus::None;
    float _animationTime = 0;
    bool _isClaimWaiting = false; ///< A claimed row still holds its place.
    float _sinceTouch = 0;        ///< Seconds since a finger last came down.
};

} // namespace tide
