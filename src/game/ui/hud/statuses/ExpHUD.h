#pragma once

#include "game/core/GameBeh.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>

namespace tide {

class GameProfile;
class Image;
class Text;

/// Shows the level, the experience toward the next one, and for a moment each gain.
class ExpHUD final : public GameBeh {
public:
    // Seconds.
    static constexpr float EXP_SHOW_TIME = 1;
    static constexpr float EXP_FADE_TIME = 1;

    Link<Image> currentExp{this, "currentExp"};
    /// Behind `currentExp`, and ahead of it while a gain is shown.
    Link<Image> nextExp{this, "nextExp"};
    Link<Text> currentLevel{this, "currentLevel"};
    Link<Text> earnedExp{this, "earnedExp"};
    Link<SceneNode> expBar{this, "expBar"};

    void UpdateLevel();
    void SetExpAmount();
    void HideExpLabel();

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void OnExperienceAdded(const std::shared_ptr<records::PlayerInfo>& info, int gain);
    void ShowGainOnBar(const records::PlayerInfo& info);
    void SetLabelAlpha(float alpha);

    Ref<GameProfile> _gameProfile;
    RoutineHandle _labelRoutine;
};

} // namespace tide
