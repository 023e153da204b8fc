/*
 * Announces a found blueprint or a finished research. Each popup runs the base opening with an
 * empty set-up, then reads its own type out of the `Value` and answers false, before touching its
 * views, when that type is not there. The texts come from the localizer that `Construct` resolves,
 * so injection has to come before the first showing.
 */
#include "game/ui/popups/NoticePopups.h"

#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/popups/NewBlueprintPopupArgs.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"

namespace tide {

namespace {

std::string IconOf(const models::RecipeModel& recipe) {
    return ItemModelExtension::GetIconName(recipe.item.Get(), recipe.amount);
}

std::string TellWhereToMake(const models::RecipeModel& recipe, const ILocalizationManager& localizer) {
    // The construction is tested here because the last line follows it. A recipe without one gets
    // the same fixed text as a `WorkStation` recipe, with no name filled in.
    if (recipe.type == RecipeType::WorkStation || !recipe.construction) {
        return localizer.GetText("NOW_YOU_CAN_BUILD_IT");
    }
    return FormatText(localizer.GetText("NOW_YOU_CAN_PRODUCE_IT"), recipe.construction->name.GetValue());
}

} // namespace

void NewBlueprintPopup::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
}

bool NewBlueprintPopup::ShowWindow(const Value& setup) {
    WinBase::ShowWindow({});
    const auto* args = setup.As<const NewBlueprintPopupArgs>();
    if (!args || !args->researchModel) {
        return false;
    }
    // The recipe and its item are followed without a test, so a research model passed in must
    // carry both.
    const models::RecipeModel& recipe = *args->researchModel->recipe;
    headerText->SetText(_localizer->GetText(args->isNew ? "NEW_BLUEPRINT" : "BLUEPRINT"));
    typeText->SetText(_localizer->GetRecipeName(recipe.type));
    buttonText->SetText(_localizer->GetText(args->isNew ? "RESEARCH_UNLOCKED_TXT" : "BLUEPRINT_COPY"));
    baseItem->SetImage(IconOf(recipe));
    baseItem->SetText(recipe.item->name.GetValue(), recipe.item->description.GetValue());
    return true;
}

void ResearchCompletePopup::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
}

bool ResearchCompletePopup::ShowWindow(const Value& setup) {
    WinBase::ShowWindow({});
    const auto* recipe = setup.As<const models::RecipeModel>();
    if (!recipe) {
        return false;
    }
    descriptionView->Init(nullptr, IconOf(*recipe), recipe->item->name.GetValue(),
                          TellWhereToMake(*recipe, *_localizer), recipe->amount, {});
    return true;
}

} // namespace tide
