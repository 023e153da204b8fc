/*
 * Answers a progress mark's questions from one workstation slot, reading the slot at each call so
 * that the mark follows it as it changes.
 */
#include "game/ui/billboards/WorkstationSlotFacade.h"

#include "game/core/InjectHelper.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/raft/production/ProductionController.h"

namespace tide {

std::string WorkstationSlotFacade::GetIconName() const {
    return ItemInSlotExtension::GetIconName(_slot->GetItemSlot().GetItemInSlot());
}

bool WorkstationSlotFacade::CanClaim() const {
    return WorkstationSlotExtension::CanClaim(*_slot);
}

ServerSeconds WorkstationSlotFacade::GetTimeLeft() const {
    return InjectHelper::GetProductionController()->GetTimeLeft(*_slot);
}

int WorkstationSlotFacade::GetDuration() const {
    // Without a recipe the duration is 0, which the mark raises to 1 before dividing.
    return _slot->GetRecipe() ? _slot->GetRecipe()->duration : 0;
}

} // namespace tide
