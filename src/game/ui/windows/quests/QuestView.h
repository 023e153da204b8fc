/*
 * Declares the row that shows one quest and lets the player claim it or ask for help with it. The
 * factory base hands it the quest data, and Refresh redraws it from there, so a change in the
 * quest shows only after another Refresh. Completion is not stored: IsCompleted asks the quests
 * manager each time, and the buttons, colours and reward pool follow its answer.
 */
#pragma once

#include "engine/base/Color.h"
#include "game/data/models/story/QuestModel.h"
#include "game/ui/windows/items/ItemIcon.h"
#include "game/ui/windows/items/TaskItemBeh.h"

namespace tide {

class Image;
class Text;

/// A quest's row in the quests tab: what it asks, how far it has come, what it pays, and its button.
class QuestView final : public GenericFactory1<std::shared_ptr<records::QuestData>> {
public:
    using Factory = FactoryOf<QuestView>;

    static constexpr Color COMPLETE_COLOR = Color::Hex(0x4AC523);
    static constexpr Color IN_PROGRESS_COLOR = Color::Hex(0xDDB829);
    static constexpr Color BLUE_COLOR = Color::Hex(0x59ADE9);
    // Compared with the bag's two wait times in the source file, which are set to fall on either
    // side of it.
    static constexpr float FLYING_RESOURCES_DURATION = 1; ///< Seconds.

    Link<BaseItem> questIcon{this, "questIcon"};
    // Has the same picture as questIcon and is active only once the quest is complete.
    Link<BaseItem> questIconComplete{this, "questIconComplete"};
    Link<SceneNode> requiredItems{this, "requiredItems"};
    Link<SceneNode> requiredResourcesContainer{this, "requiredResourcesContainer"};
    Link<SceneNode> rewardContainer{this, "rewardContainer"};
    // SetClaimActive keeps exactly one of these two buttons active.
    Link<MyButton> claimButton{this, "claimButton"};
    Link<MyButton> showButton{this, "showButton"};
    Link<Image> questProgress{this, "questProgress"};
    Link<Text> questProgressText{this, "questProgressText"};
    Link<Image> questHeaderLine{this, "questHeaderLine"};
    /// An image that the list does not clip.
    Link<Template> flyingRewardTemplate{this, "flyingRewardTemplate"};

    void Refresh() override;
    [[nodiscard]] bool IsCompleted() const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void SetRequiredResourceIcons();
    void SetRewardIcons(const std::vector<models::Ingredient>& reward);
    void SetClaimActive(bool isActive);
    void SetTaskProgress();
    void ChangeColors(bool isComplete);

    void ClaimWasClicked();
    void ShowAnimatedReward();
    void FlyToBag(const Image& source);
    void ShowWasClicked() const;

    Ref<TaskItemBeh::Factory> _requiredItemFactory;
    Ref<ItemIconWithAmount::Factory> _rewardItemFactory;
    Ref<ItemIconWithAmount::Factory> _rewardItemCompletedFactory;
    // Both the target of the flying rewards and the node that is switched on and off around their
    // landing.
    Ref<SceneNode> _bagPivot;
    Ref<QuestsManager> _questsManager;
};

} // namespace tide
