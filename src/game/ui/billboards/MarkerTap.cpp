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
}

void MarkerTap::OnCreate() {
    _joystick = dynamic_cast<TouchJoystick*>(GUIManager::GetJoystick());
    button->onClick.Add({this, &MarkerTap::OnClick});
}

void MarkerTap::OnClick() {
    const bool isSteering = _joystick && _joystick->IsBlocking();
    auto* construction = GetComponentInParent<GameConstructionBeh>();
    if (construction && !isSteering && _gameMode->GetGameMode() == GameMode::MainGamePlay) {
        GlobalEvents::General().SceneNodeWasPicked.Invoke(Ref<GameConstructionBeh>(construction));
    }
}

} // namespace tide
