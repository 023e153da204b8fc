/*
 * Sizes two bars and their labels from a construction's grades. The gauge's own size, read once in
 * OnCreate, is the full length, so SetProgress has to run after that.
 */
#include "game/ui/windows/upgrade/ConstructionUpgradeProgressByLevels.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/ui/localization/ILocalizationManager.h"

namespace tide {

using Upgrade = ConstructionUpgradeExtension;

void ConstructionUpgradeProgressByLevels::SetProgress(const GameConstruction& construction) {
    // Returns before the next grade is read, as the last one has nothing to compare with.
    if (Upgrade::IsFullUpgrade(construction)) {
        currentBar->SetSize(HORIZONTAL, _fullSize.x);
        currentText->SetText(_localizer->GetText("MAX"));
        return;
    }
    const models::ConstructionModel* model = construction.GetModel();
    currentText->SetText(std::to_string(ItemModelExtension::GetCraftSlotsNum(model)));
    nextText->SetText(std::to_string(ItemModelExtension::GetCraftSlotsNum(model->upgrade.next.Get())));

    // Each grade takes an equal share. A gauge 300 wide with 3 grades gives 100 each, so at grade
    // 1, with grade 2 next, the bars are 100 and 200 wide and the label's x is 150. The lower
    // bound of 1 prevents a division by zero.
    const float gradeWidth = _fullSize.x / static_cast<float>(std::max(1, Upgrade::MaxLevel(construction)));
    const float currentWidth = gradeWidth * static_cast<float>(Upgrade::CurrentLevel(construction));
    const float nextWidth = gradeWidth * static_cast<float>(Upgrade::NextLevel(construction));
    currentBar->SetSize({currentWidth, _fullSize.y});
    nextBar->SetSize({nextWidth, _fullSize.y});
    RectTransform& label = RectTransform::Of(nextText->GetNode());
    label.SetAnchoredPosition({(currentWidth + nextWidth) / 2, label.GetAnchoredPosition().y});
}

void ConstructionUpgradeProgressByLevels::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
}

void ConstructionUpgradeProgressByLevels::OnCreate() {
    _fullSize = RectTransform::Of(GetNode()).GetSize();
}

} // namespace tide
