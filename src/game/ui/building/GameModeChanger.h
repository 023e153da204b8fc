#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameMode.h"

namespace tide {

class CurrentGameMode;
class MyButton;
struct BattleModeChanged;
struct FishingStarted;

/// Makes the button on its node switch the game mode. The button is locked while the hero fishes.
class GameModeChanger final : public Component {
public:
    GameMode gameMode = GameMode::MainGamePlay;
    bool canBeUsedDuringAttacks = false;

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void OnBattleModeChanged(const BattleModeChanged& message);
    void OnFishingStarted(const FishingStarted& message);
    void OnClick();

    Ref<CurrentGameMode> _currentGameMode;
    Ref<MyButton> _button;
    bool _isInBattleMode = false;
};

} // namespace tide
