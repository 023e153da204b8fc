/*
 * Fills the death window each time it is shown, with the days survived and the whereabouts of the
 * death bag, both read afresh from the day manager and the hero's profile. The resurrect button is
 * wired once, on creation, and passes straight to the death controller.
 */
#include "game/ui/windows/death/WinDeath.h"

#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/data/GameProfile.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/player/death/DeathController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/world/day/DayManager.h"

namespace tide {

void WinDeath::Construct(Container& container) {
    _deathController = container.Resolve<DeathController>();
    _localizer = container.Resolve<ILocalizationManager>();
    _dayManager = container.Resolve<DayManager>();
    _profile = container.Resolve<GameProfile>();
}

void WinDeath::OnCreate() {
    resurrectBtn->onClick.Add({this, &WinDeath::ResurrectClicked});
}

bool WinDeath::ShowWindow(const Value& setup) {
    // When the base declines to show the window, the texts stay as they were and the refusal is
    // passed on.
    if (!WinBase::ShowWindow(setup)) {
        return false;
    }
    const int days = _dayManager->GetDayCounter();
    // Five days give the first text, then 5, then the word for days.
    titleTExt->SetText(
        FormatText("{0} {1} {2}", _localizer->GetText("YOU_SURVIVED"), days, _localizer->GetText("DAYS")));
    ShowDeathBag();
    return true;
}

void WinDeath::ResurrectClicked() {
    _deathController->ResurrectPlayer();
}

void WinDeath::ShowDeathBag() {
    const records::DeathBag& bag = _profile->GetHero().GetDeathBag();
    // A bag taken back keeps its empty slots until the next death that leaves something.
    const bool hasBag = !InventoryExtension::IsEmpty(bag.GetInventory());
    deathWithBag->SetActive(hasBag);
    // The two nodes are switched as opposites, so exactly one is active.
    deathWithoutBag->SetActive(!hasBag);

    const models::IslandModel* island = bag.GetIsland();
    // A bag with no island, or with an island that has no name, is reported as lying on the raft.
    const bool isNamed = island && island->name.HasValue();
    deathLocation->SetText(isNamed ? island->name.GetValue() : _localizer->GetText("RAFT"));
}

} // namespace tide
