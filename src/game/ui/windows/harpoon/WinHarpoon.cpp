/*
 * Opens the harpoon window only for a construction that has durability left, is not destroyed and
 * has a harpoon action. `HarpoonView` is filled before the base class shows the window.
 */
#include "game/ui/windows/harpoon/WinHarpoon.h"

#include "engine/base/Value.h"
#include "engine/inject/Container.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/ui/windows/harpoon/HarpoonView.h"

namespace tide {

namespace {

constexpr int INGREDIENTS_POOL_SIZE = 5;

bool IsIntactHarpoon(const GameConstruction& construction) {
    return construction.GetDurability() > 0 && !construction.IsDestroyed() &&
           ItemModelExtension::GetHarpoonAction(construction.GetModel());
}

} // namespace

bool WinHarpoon::ShowWindow(const Value& setup) {
    auto* harpoon = setup.As<GameConstruction>();
    // This check has to precede `Refresh`, which uses the harpoon action without testing it for
    // null.
    if (!harpoon || !IsIntactHarpoon(*harpoon)) {
        return false;
    }
    harpoonView->Refresh(harpoon->shared_from_this());
    return WinBase::ShowWindow(setup);
}

void HarpoonWndInstaller::Install(Container& container) {
    container.Bind<RecipeItemBase::Factory>(PoolSettings{recipeItemTemplate.Get(), INGREDIENTS_POOL_SIZE});
}

} // namespace tide
