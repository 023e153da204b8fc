/*
 * Tracks whether the player is in a leave zone and lets two HUD buttons act on it. Contacts with a
 * LeaveIslandArea set the shared flag, a scene load clears it, and both paths end in the
 * subclass's Refresh, so the look follows the flag. A tap reads the same flag: the map button may
 * refuse, the leave button passes it on to its popup.
 */
#include "game/ui/hud/travel/MapButtons.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/popups/travel/TravelSetups.h"
#include "game/world/travel/IslandsController.h"
#include "game/world/travel/LeaveIslandArea.h"

namespace tide {

void LeaveZoneButton::OnCreate() {
    GetComponent<MyButton>()->onClick.Add({this, &LeaveZoneButton::OnClick});
    GlobalEvents::Collisions().IntersectionDetected.Add({this, &LeaveZoneButton::IntersectionDetected});
    Scenes::OnLoaded().Add({this, [this] { SetInLeaveZone(false); }});
    // This runs the subclass's Refresh, so what that reads, such as the controller of MapButton,
    // must be resolved by now.
    Refresh();
}

void LeaveZoneButton::IntersectionDetected(const std::shared_ptr<CollisionEventArgs>& contact) {
    if (contact->other && contact->other->GetComponent<LeaveIslandArea>()) {
        SetInLeaveZone(contact->onEnter);
    }
}

void LeaveZoneButton::SetInLeaveZone(bool isInside) {
    _isPlayerInLeaveZone = isInside;
    Refresh();
}

void MapButton::Construct(Container& container) {
    _controller = container.Resolve<IslandsController>();
}

void MapButton::OnClick() {
    if (_controller->IsOnIsland() && !IsPlayerInLeaveZone()) {
        Log::Info("Not In Leave Area");
        ErrorsHandler::LogError(this, "MSG_CHART_FROM_LANDING");
        return;
    }
    GUIManager::OpenWindow(WindowType::WorldMap);
}

/// On an island the map opens only from the leave zone, so elsewhere the button is drawn pale; it still
/// takes a tap, to say where the map opens.
void MapButton::Refresh() {
    const bool isOnIsland = _controller->IsOnIsland();
    buttonImage->SetSprite(isOnIsland ? goHomeSprite.Get() : mapSprite.Get());
    // At sea the button is never pale; on an island it is pale until the flag is set.
    GetNode().GetOrAddComponent<CanvasGroup>().greyscale = isOnIsland && !IsPlayerInLeaveZone();
}

void LeaveIslandButton::OnClick() {
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::GoToIslandPopup,
                                         std::make_shared<GoToIslandPopupArgs>(IsPlayerInLeaveZone()));
}

} // namespace tide
