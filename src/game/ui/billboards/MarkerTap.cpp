/*
 * Lets a floating marker stand in for the construction beneath it: a tap is checked against
 * steering and game mode, then raised as a pick of that construction. `PassTapToConstruction` is a
 * free function because the craft billboard sends its taps through it too.
 */
#include "game/ui/billboards/MarkerTap.h"

#include "engine/canvas/Canvas.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/events/GeneralEvents.h"
#include "game/player/input/TouchJoystick.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

void MarkerTap::Construct(Container& container) {
    _gameMode = container.Resolve<CurrentGameMode>();
}

/// The main camera is not among the construction's bindings.
void MarkerTap::OnEnable() {
    canvas->worldCamera = Camera::GetMain();
    GlobalEvents::General().GameModeChanged.Add({this, &MarkerTap::ShowInMode});
    // Changes of mode go unheard while disabled, so the current one is applied here.
    ShowInMode(_gameMode->GetGameMode());
}

void MarkerTap::OnDisable() {
    GlobalEvents::General().GameModeChanged.Remove({this, &MarkerTap::ShowInMode});
}

void MarkerTap::ShowInMode(GameMode mode) {
    canvas->GetNode().SetActive(!SharesBit(mode, BUILDING_MODES));
}

void MarkerTap::OnCreate() {
    _joystick = dynamic_cast<TouchJoystick*>(GUIManager::GetJoystick());
    button->onClick.Add({this, &MarkerTap::OnClick});
}

void PassTapToConstruction(const Ref<GameConstructionBeh>& construction, const TouchJoystick* joystick,
                           const CurrentGameMode& gameMode) {
    // A null joystick counts as not steering.
    const bool isSteering = joystick && joystick->IsBlocking();
    // An exact comparison, unlike the bit test in `ShowInMode`: a tap is dropped in any other
    // mode, not just in the building ones.
    if (!isSteering && gameMode.GetGameMode() == GameMode::MainGamePlay) {
        GlobalEvents::General().SceneNodeWasPicked.Invoke(construction);
    }
}

void MarkerTap::OnClick() {
    // Looked up at each tap; a marker with no construction above it in the scene ignores the tap.
    if (auto* construction = GetComponentInParent<GameConstructionBeh>()) {
        PassTapToConstruction(construction, _joystick.Get(), *_gameMode);
    }
}

} // namespace tide
