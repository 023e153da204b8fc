/*
 * Passes a click on the button to the game mode, with two messages deciding whether it gets
 * through: a battle is kept as a flag and looked up at the click, while fishing makes the button
 * itself not interactable.
 */
#include "game/ui/building/GameModeChanger.h"

#include "engine/inject/Container.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

void GameModeChanger::Construct(Container& container) {
    _currentGameMode = container.Resolve<CurrentGameMode>();
}

void GameModeChanger::OnCreate() {
    _button = GetComponent<MyButton>();
    _button->onClick.Add({this, &GameModeChanger::OnClick});
    MessageHub::Subscribe<BattleModeChanged>({this, &GameModeChanger::OnBattleModeChanged});
    MessageHub::Subscribe<FishingStarted>({this, &GameModeChanger::OnFishingStarted});
}

void GameModeChanger::OnBattleModeChanged(const BattleModeChanged& message) {
    _isInBattleMode = message.content;
}

void GameModeChanger::OnFishingStarted(const FishingStarted& message) {
    _button->SetInteractable(!message.content);
}

void GameModeChanger::OnClick() {
    // The button stays clickable in battle, so a refused click can log why;
    // `canBeUsedDuringAttacks` lets it through regardless.
    if (canBeUsedDuringAttacks || !_isInBattleMode) {
        _currentGameMode->SetGameMode(gameMode);
    } else {
        ErrorsHandler::LogError(this, "CANT_DO_THAT_IN_BATTLE_MODE");
    }
}

} // namespace tide
