/*
 * Turns an island or a sea into the list of items it can yield, empty for null, and fills the node
 * with pooled icons for them by way of Show. What an island yields depends on the current location
 * as well, which is read from the profile at each call, so Construct must have run first.
 */
#include "game/ui/windows/map/PossibleResourcesView.h"

#include "engine/scene/Template.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/GameProfile.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/data/rules/world/TravelExtensions.h"

namespace tide {

void PossibleResourcesView::SetResourceIcons(const models::IslandModel* island) {
    const models::LocationConfig* sea = _gameProfile->GetLocation().GetCurrentLocation();
    Show(island ? IslandModelExtension::GetDropResources(*island, sea) : ModelRefs<models::ItemModel>());
}

void PossibleResourcesView::SetResourceIcons(const models::LocationConfig* location) {
    Show(location ? location->resources : ModelRefs<models::ItemModel>());
}

void PossibleResourcesView::Construct(Container& container) {
    _resourceItemFactory = container.Resolve<ItemIcon::Factory>();
    _gameProfile = &container.Resolve<GameProfile>();
}

void PossibleResourcesView::Show(const ModelRefs<models::ItemModel>& items) {
    // The lambda returns a reference, so Fill receives the pooled icon itself and no copy.
    TransformExtensions::Fill(
        GetNode(), items, [this](const auto* item) -> auto& { return _resourceItemFactory->Create(item); });
}

void PossibleResourcesInstaller::Install(Container& container) {
    container.Bind<ItemIcon::Factory>(PoolSettings{resourceItemTemplate.Get(), 1});
}

} // namespace tide
