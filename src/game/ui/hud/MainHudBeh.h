#pragma once

#include "game/core/GameBeh.h"

namespace tide {

class ILocalizationManager;
class IslandsController;

/// The root of the HUD: swaps the raft's buttons for the island's, and warns of a shark at the raft.
class MainHudBeh final : public GameBeh {
public:
    // Each may be left out.
    Ref<SceneNode> constructionModeButton;
    Ref<SceneNode> leaveIslandButton;
    Ref<SceneNode> fishingButton;

    /// Has the hero say hello.
    void OnClick();

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnSceneLoaded();
    void OnSharkStartedAttackingTheRaft();

    Ref<IslandsController> _islandsController;
    Ref<ILocalizationManager> _localizer;
};

/// Shows its node while the mail box holds anything.
class MailBoxIndicator final : public Component {
private:
    void Construct(Container& container) override;
    void OnItemsCountChanged(int count) { GetNode().SetActive(count > 0); }
};

} // namespace tide
