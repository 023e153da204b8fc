/*
 * Shows one store item as a wide card with icons and closes the window once that card reports a
 * purchase.
 */
#include "game/ui/windows/shop/WinPurchaseProduct.h"

#include "engine/inject/Container.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/store/StoreItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/windows/shop/ShopInstallers.h"

namespace tide {

bool WinPurchaseProduct::ShowWindow(const Value& setup) {
    const bool isShown = WinBase::ShowWindow(setup);
    // A set-up of another type leaves the container as it is.
    if (const auto* lot = setup.As<const models::StoreItem>()) {
        UpdateItem(*lot);
    }
    return isShown;
}

void WinPurchaseProduct::UpdateItem(const models::StoreItem& lot) {
    TransformExtensions::RemoveChildren(*container);
    TransformExtensions::CreateAndAdd(
        *container, &lot, [this](const auto* product) -> auto& {
            ShopLot& view = _bigLotWithIconsLotFactory->Create(product);
            // Added for each card that is made, because a card drops its listeners when it goes
            // back to its pool.
            view.OnPurchased.Add({this, [this] { GUIManager::Close(*this); }});
            return view;
        });
}

void WinPurchaseProduct::Construct(Container& services) {
    _bigLotWithIconsLotFactory = services.Resolve<ShopLot::Factory>(ShopWndInstaller::BigLotWithIcons);
}

} // namespace tide
