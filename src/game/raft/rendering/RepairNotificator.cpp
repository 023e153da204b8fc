/*
 * Binds a marker to one construction at a time, shows it while that construction can be repaired,
 * and turns a tap into a pick event. Init swaps the bound construction, and null unbinds it. The
 * listeners lead to Refresh, which works out the visibility afresh from the current state; the
 * selection is remembered in between, since it arrives only as an event.
 */
#include "game/raft/rendering/RepairNotificator.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectTag.h"
#include "game/core/events/GeneralEvents.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/billboards/ClearOfHero.h"

namespace tide {

void RepairNotificator::Init(GameConstructionBeh* gameConstructionBeh) {
    // This must come before the pointer is overwritten, or the old construction would keep its
    // listeners. It also stops a marker that is bound again from listening twice.
    Clear();
    _gameConstructionBeh = gameConstructionBeh;
    // Stepping off the hero who stands on the piece, the hammer stays over the piece where it can.
    if (auto* clearance = GetComponentInChildren<ClearOfHero>(Search::IncludeInactive)) {
        clearance->marked = gameConstructionBeh ? &gameConstructionBeh->GetNode() : nullptr;
    }
    if (gameConstructionBeh) {
        gameConstructionBeh->AddListenerOnDamageReceived({this, &RepairNotificator::Refresh});
        gameConstructionBeh->Selected.Add({this, &RepairNotificator::OnSelected});
        _tokens = {
            MessageHub::Subscribe<ConstructionFinished>({this, &RepairNotificator::OnConstructionFinished}),
            MessageHub::Subscribe<ConstructionTabSelected>({this, &RepairNotificator::Refresh}),
        };
        GlobalEvents::General().GameModeChanged.Add({this, &RepairNotificator::Refresh});
    }
    Refresh();
}

void RepairNotificator::Construct(Container& container) {
    canvas->worldCamera = container.Resolve<Camera>(InjectTag::Camera_Main);
    _gameMode = container.Resolve<CurrentGameMode>();
}

void RepairNotificator::OnCreate() {
    // Added once when the marker is created, unlike the listeners that come and go with each Init.
    button->onClick.Add({this, &RepairNotificator::OnClick});
}

void RepairNotificator::Clear() {
    if (_gameConstructionBeh) {
        _gameConstructionBeh->RemoveListenerOnDamageReceived({this, &RepairNotificator::Refresh});
        _gameConstructionBeh->Selected.Remove({this, &RepairNotificator::OnSelected});
    }
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::General().GameModeChanged.Remove({this, &RepairNotificator::Refresh});
    _isSelected = false;
}

void RepairNotificator::Refresh() {
    const GameConstructionBeh* beh = _gameConstructionBeh.Get();
    // The null test comes first, and a false result also guards the hit points below. In a
    // building mode, an unselected piece at 40 of 100 shows the mark; at 100 of 100, or in
    // MainGamePlay, it does not.
    const bool canBePicked =
        beh && beh->IsActive() && !_isSelected && _gameMode->GetGameMode() != GameMode::MainGamePlay;
    notificator->SetActive(canBePicked && beh->GetCurrentHP() < beh->GetMaxHP());
}

void RepairNotificator::OnSelected(GameConstructionBeh&, bool isSelected) {
    _isSelected = isSelected;
    Refresh();
}

void RepairNotificator::OnConstructionFinished() {
    // The selection is dropped here without waiting for a Selected event, so a piece that is still
    // damaged can show its mark again.
    _isSelected = false;
    Refresh();
}

void RepairNotificator::OnClick() {
    if (_gameConstructionBeh) {
        GlobalEvents::General().SceneNodeWasPicked.Invoke(&_gameConstructionBeh->GetNode());
    }
}

} // namespace tide
