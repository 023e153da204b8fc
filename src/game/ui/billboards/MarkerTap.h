#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameMode.h"

namespace tide {

class Canvas;
class CurrentGameMode;
class GameConstructionBeh;
class MyButton;
class TouchJoystick;

/// Passes a tap on something that floats over a construction on to the construction, as a tap on it would
/// pick it. None while a finger steers, nor while the player builds: what can be picked then depends on the
/// store's tab, so only the construction itself answers.
void PassTapToConstruction(const Ref<GameConstructionBeh>& construction, const TouchJoystick* joystick,
                           const CurrentGameMode& gameMode);

/// Passes a tap on a marker that floats over a construction on to the construction, so that the hero walks to
/// it and uses it as a tap on the construction itself makes him. None while the player steers. While he
/// builds the marker steps aside, as the stations' marks do: it would answer no tap there and would hide the
/// top of the piece that a tap should pick.
class MarkerTap final : public Component {
public:
    Link<Canvas> canvas{this, "canvas"};
    Link<MyButton> button{this, "button"};

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    void ShowInMode(GameMode mode);

    Ref<CurrentGameMode> _gameMode;
    Ref<TouchJoystick> _joystick;
};

} // namespace tide
