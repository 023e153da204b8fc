/*
 * Keeps a header in step with one construction at a time. Show fills in the stars, the clock and
 * the button, and Follow subscribes to the construction's upgrade events so that the clock changes
 * later without another Show. The global production events refresh the button for as long as the
 * header lives, so UpdateButton has to cope with there being no construction.
 */
#include "game/ui/windows/upgrade/ConstructionUpgradeHeader.h"

#include "game/core/events/ProductionEvents.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/ui/badges/OpenConstructionUpgradeButton.h"

namespace tide {

using Upgrade = ConstructionUpgradeExtension;

void ConstructionUpgradeHeader::Show(std::shared_ptr<GameConstruction> construction,
                                     bool isUpgradeViewShown) {
    if (!construction) {
        Hide();
        return;
    }
    Follow(std::move(construction));
    _isUpgradeViewShown = isUpgradeViewShown;
    // Sets only the starting state; afterwards the events that Follow has subscribed to switch the
    // clock.
    clockIcon->SetActive(isUpgradeViewShown && Upgrade::IsUpgradeInProgress(*_construction));
    UpdateButton();
    ShowLevel(Upgrade::CurrentLevel(*_construction), Upgrade::MaxLevel(*_construction));
}

void ConstructionUpgradeHeader::Hide() {
    // Comes before UpdateButton, which hides the button because the construction is gone by then.
    Follow(nullptr);
    ShowLevel(0, 0);
    UpdateButton();
    HideClock();
}

void ConstructionUpgradeHeader::Construct(Container&) {
    _button = GetComponentInChildren<OpenConstructionUpgradeButton>(Search::IncludeInactive);
}

void ConstructionUpgradeHeader::OnCreate() {
    _button->ButtonClicked.Add({this, [this] { ButtonClicked.Invoke(); }});
    GlobalEvents::Production().ItemCraftStarted.Add({this, &ConstructionUpgradeHeader::UpdateButton});
    GlobalEvents::Production().NewItemCrafted.Add({this, &ConstructionUpgradeHeader::UpdateButton});
}

void ConstructionUpgradeHeader::Follow(std::shared_ptr<GameConstruction> construction) {
    // The old construction is released before the pointer changes, or it would go on driving the
    // clock. Following the same one again leaves a single subscription.
    if (_construction) {
        _construction->ConstructionUpgradeStarted.Remove({this, &ConstructionUpgradeHeader::ShowClock});
        _construction->ConstructionUpgradeFinished.Remove({this, &ConstructionUpgradeHeader::HideClock});
    }
    _construction = std::move(construction);
    if (_construction) {
        _construction->ConstructionUpgradeStarted.Add({this, &ConstructionUpgradeHeader::ShowClock});
        _construction->ConstructionUpgradeFinished.Add({this, &ConstructionUpgradeHeader::HideClock});
    }
}

void ConstructionUpgradeHeader::ShowLevel(int level, int maxLevel) {
    for (int index = 0; const Ref<SceneNode>& star : levelStars) {
        // With level 2 of 3 and five stars, the first three show, two of them filled; 0 of 0 hides
        // the whole row.
        star->SetActive(index < maxLevel);
        star->GetChild(0).SetActive(index < level);
        ++index;
    }
}

void ConstructionUpgradeHeader::UpdateButton() {
    if (_construction && !_isUpgradeViewShown) {
        _button->UpdateButton(_construction.get());
    } else {
        _button->Hide();
    }
}

} // namespace tide
