/*
 * Builds the shop page as shelves of cards. ShowLots empties the page, has the factory for each
 * lot's layout make a card, and starts a new shelf whenever the next card would make the current
 * one too long. Construct has to fill the factory map first, since a lot whose layout has no entry
 * there is skipped.
 */
#include "game/ui/windows/shop/ShopView.h"

#include "engine/canvas/Layout.h"
#include "engine/inject/Container.h"
#include "engine/scene/Template.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/store/StoreItem.h"
#include "game/ui/windows/shop/ShopInstallers.h"

namespace tide {

namespace {

float MeasureWidth(SceneNode& node) {
    return Layout::Measure(RectTransform::Of(node), HORIZONTAL).preferred;
}

} // namespace

void ShopView::ShowLots(std::span<const models::StoreItem* const> lots) {
    Clear();
    SceneNode* shelf = &GetNewShelf();
    for (const models::StoreItem* lot : lots) {
        ShopLot* view = GetLotByType(lot);
        if (!view) {
            continue;
        }
        // The sum has to stay under the limit: a shelf of 900 takes a card of 459, while a card of
        // 460 makes 1360 and goes to a new shelf.
        if (MeasureWidth(*shelf) + MeasureWidth(view->GetNode()) >= MAX_SHELF_LENGTH) {
            shelf = &GetNewShelf();
        }
        TransformExtensions::CreateAndAdd(*shelf, view, std::identity());
    }
    _isActive = true;
}

void ShopView::Clear() {
    // The cards come off their shelves first, so that removing the shelves does not take cards
    // along with them.
    for (int index = 0; index < lotsContainer->GetChildCount(); ++index) {
        TransformExtensions::RemoveChildren(lotsContainer->GetChild(index));
    }
    TransformExtensions::RemoveChildren(*lotsContainer);
}

void ShopView::Hide() {
    Clear();
    _isActive = false;
}

void ShopView::Construct(Container& container) {
    using Tag = ShopWndInstaller;
    _lotsDict[StoreItemType::SmallItem] = container.Resolve<ShopLot::Factory>(Tag::SmallLot);
    _lotsDict[StoreItemType::BigWithDescription] = container.Resolve<ShopLot::Factory>(Tag::BigLot);
    _lotsDict[StoreItemType::BigWithIcons] = container.Resolve<ShopLot::Factory>(Tag::BigLotWithIcons);
}

SceneNode& ShopView::GetNewShelf() {
    return shelfTemplate->Instantiate({.parent = lotsContainer.Get()});
}

ShopLot* ShopView::GetLotByType(const models::StoreItem* lot) {
    const auto factory = _lotsDict.find(lot->type);
    return factory == _lotsDict.end() ? nullptr : &factory->second->Create(lot);
}

} // namespace tide
