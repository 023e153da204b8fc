/*
 * Binds one pool for each template the two shop windows use, each starting with a single instance.
 */
#include "game/ui/windows/shop/ShopInstallers.h"

#include "game/ui/windows/shop/MailBoxView.h"
#include "game/ui/windows/shop/ShopCategoryButton.h"
#include "game/ui/windows/shop/ShopLot.h"

namespace tide {

namespace {

PoolSettings PoolOf(const Link<Template>& source) {
    return {.source = source.Get(), .initialSize = 1};
}

} // namespace

void ShopWndInstaller::Install(Container& container) {
    container.Bind<ShopCategoryButton::Factory>(PoolOf(categoryTemplate));
    container.Bind<RecipeItemBase::Factory>(PoolOf(itemTemplate));
    // The three pools share one factory type, so the identifier is what tells them apart when
    // resolved.
    container.Bind<ShopLot::Factory>(PoolOf(smallLotTemplate)).WithId(SmallLot);
    container.Bind<ShopLot::Factory>(PoolOf(bigLotTemplate)).WithId(BigLot);
    container.Bind<ShopLot::Factory>(PoolOf(bigLotWithIconsTemplate)).WithId(BigLotWithIcons);
    container.Bind<MailEntry::Factory>(PoolOf(mailEntryTemplate));
}

void PurchaseProductWndInstaller::Install(Container& container) {
    container.Bind<RecipeItemBase::Factory>(PoolOf(itemTemplate));
    // Uses the shop window's identifier, so code that asks for this kind of lot finds it in either
    // window.
    container.Bind<ShopLot::Factory>(PoolOf(bigLotWithIconsTemplate))
        .WithId(ShopWndInstaller::BigLotWithIcons);
}

} // namespace tide
