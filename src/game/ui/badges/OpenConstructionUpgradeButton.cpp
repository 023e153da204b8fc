/*
 * Sets the look of the upgrade button from a construction's state and passes clicks on through
 * `ButtonClicked`. Nothing here listens for changes, so the caller must run `UpdateButton` again
 * when the construction or the means to upgrade it change.
 */
#include "game/ui/badges/OpenConstructionUpgradeButton.h"

#include "engine/inject/Container.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/raft/production/ConstructionUpgradeHelper.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void OpenConstructionUpgradeButton::Construct(Container& container) {
    _upgradeHelper = &container.Resolve<ConstructionUpgradeHelper>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void OpenConstructionUpgradeButton::OnCreate() {
    Ref(GetComponent<MyButton>())->onClick.Add({this, [this] { ButtonClicked.Invoke(); }});
}

void OpenConstructionUpgradeButton::UpdateButton(const GameConstruction* construction) {
    // Null leaves the badge, the sprite and the visibility as they were.
    if (!construction) {
        return;
    }
    const bool canUpgrade = _upgradeHelper->CanUpgrade(*construction);
    notificator->SetActive(canUpgrade);
    if (ConstructionUpgradeExtension::IsFullUpgrade(*construction)) {
        Hide();
        return;
    }
    // Brings back a button that an earlier call hid at the last grade.
    Show();
    const Ref looks = GetComponent<BaseItem>();
    looks->SetImage(canUpgrade ? greenSprite : blueSprite, true);
    looks->SetText(_localizer->GetText("UI/UPGRADE"));
}

} // namespace tide
