/*
 * Connects toggles to free functions that bend the rules on statuses, damage, ads and resources,
 * or show extra statistics. The functions keep no state: a change goes straight to the object
 * concerned. Where on means normal play, the value is inverted or chosen to suit.
 */
#include "game/services/developer/StrangeSettings.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/statuses/StatusOverTimeView.h"

namespace tide {

namespace {

void StatusChanged(bool isOn) {
    InjectHelper::GetStatusController()->PauseStatuses(!isOn);
}

void DamageChanged(bool isOn) {
    if (auto* handler = Scenes::FindComponent<PlayerDamageHandler>()) {
        handler->SetSmallSharkDamage(!isOn);
    }
}

void AdsChanged(bool isOn) {
    RewardedAdsManager::PretendToBeAnEditor(!isOn);
}

void SetInventoryStrangeController(bool isOn) {
    using Test = InventoryController::ResourceTest;
    // Ignores both arguments, so any ingredient passes. Switching the toggle back on hands over an
    // empty test in its place.
    const Test alwaysEnough = [](const models::Ingredient&, const records::Inventory*) { return true; };
    InjectHelper::GetInventoryController()->SetSomeStuff(isOn ? Test() : alwaysEnough);
}

void OnStatsInfo(bool isOn) {
    const GUIManager* gui = GUIManager::GetInstance();
    // The panel's node is inactive while hidden, so the search must include inactive ones.
    if (auto* panel =
            gui ? gui->GetComponentInChildren<StatusView_extraInfo>(Search::IncludeInactive) : nullptr) {
        panel->GetNode().SetActive(isOn);
    }
}

} // namespace

void StrangeSettings::OnStart() {
    const auto wire = [this](Toggle& toggle, bool isOn, void (*handler)(bool)) {
        // The position is set before the handler is added, so this first setting does not run it.
        toggle.SetIsOn(isOn);
        toggle.onValueChanged.Add({this, handler});
    };
    wire(*toggleStatus, true, StatusChanged);
    wire(*toggleDamage, true, DamageChanged);
    wire(*toggleAds, true, AdsChanged);
    wire(*toggleRes, true, SetInventoryStrangeController);
    wire(*toggleStatsInfo, false, OnStatsInfo);
}

} // namespace tide
