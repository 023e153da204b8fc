/*
 * Fills an entry of the construction store with its icon, caption and price, and turns its
 * selection into a request to build. Both models arrive on spawn, and an entry without a recipe
 * shows no price. A change in the inventory refills the price alone; the icon and caption wait for
 * `Refresh`. The installer sets up the pools from which the entries and their price icons come.
 */
#include "game/ui/building/ConstructionItemBeh.h"

#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

namespace {

constexpr const char* NO_ROOM = "BUILD_NO_ROOM";

} // namespace

void ConstructionItemBeh::OnSpawned(const models::DesignModel* constructionModel,
                                    const models::DesignModel* recipeModel) {
    // Each cast gives null for a null model or one of another kind. The icon, the room check and
    // the price all allow for that.
    _constructionModel = dynamic_cast<const models::ConstructionModel*>(constructionModel);
    _recipeModel = dynamic_cast<const models::RecipeModel*>(recipeModel);
    Refresh();
}

void ConstructionItemBeh::Refresh() {
    const Ref<BaseItem> item = GetComponent<BaseItem>();
    item->SetImage(_constructionModel ? _constructionModel->iconName : "");
    const std::string caption = GetCaption();
    item->SetText(caption);
    if (limitCaption) {
        // What stands alone, as "Raft full", needs no word on what it counts.
        limitCaption->SetActive(HasRoom() && !caption.empty());
    }
    FillRecipeContainer();
}

std::string ConstructionItemBeh::GetCaption() const {
    // A piece that fits nowhere says so before it is bought, whatever its limit.
    if (!HasRoom()) {
        return _localizer->GetText(NO_ROOM);
    }
    return ConstructionModelExtension::GetLimitString(_constructionModel, *_gameRaft);
}

bool ConstructionItemBeh::HasRoom() const {
    // Without a construction model there is nothing to fit, so the entry does not claim that the
    // raft is full.
    return !_constructionModel || _gameRaft->HasRoomFor(*_constructionModel);
}

void ConstructionItemBeh::Select(const Value& sender) const {
    // The recipe goes along as it is, null for an entry that has no price.
    MessageHub::Publish<NewConstructionRequestedToBeBuilt>(sender, {_constructionModel, _recipeModel});
}

void ConstructionItemBeh::Construct(Container& container) {
    _priceIconFactory = container.Resolve<DesignModelFactory1::Factory>(InjectTag::ItemPriceIcon);
    _gameRaft = container.Resolve<GameRaft>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void ConstructionItemBeh::OnCreate() {
    Ref(GetComponent<SelectableItemBeh>())->ItemSelected.Add({this, &ConstructionItemBeh::OnItemSelected});
}

void ConstructionItemBeh::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &ConstructionItemBeh::FillRecipeContainer});
}

void ConstructionItemBeh::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &ConstructionItemBeh::FillRecipeContainer});
}

void ConstructionItemBeh::OnDespawned() {
    // Entries are pooled, so the models and price icons of this use are cleared before the next
    // one.
    _constructionModel = nullptr;
    _recipeModel = nullptr;
    TransformExtensions::RemoveChildren(*priceContainer);
}

void ConstructionItemBeh::FillRecipeContainer() {
    // Without a recipe the container is only hidden, not emptied; `OnDespawned` has already
    // removed the icons of an earlier use.
    priceContainer->SetActive(_recipeModel != nullptr);
    if (_recipeModel) {
        TransformExtensions::Fill(
            *priceContainer,
            _recipeModel->ingredients, [this](const models::Ingredient& ingredient) -> auto& {
                // The icon is given the address of the ingredient inside the recipe model. The
                // parameter must stay a reference, since the address of a copy would dangle once
                // the lambda returned.
                return _priceIconFactory->Create(&ingredient);
            });
    }
}

void ConstructionItemBeh::OnItemSelected(SelectableItemBeh& sender, bool isSelected) {
    // The event is raised with a flag, and losing the selection must not ask for a building.
    if (isSelected) {
        Select(&sender);
    }
}

void ConstructionWndInstaller::Install(Container& container) {
    container.Bind<ConstructionItemBeh::Factory>(
        PoolSettings{.source = entryTemplate, .initialSize = constructionIconPoolInitialSize});
    // The price template may be left empty; then nothing is bound here under the tag that
    // `ConstructionItemBeh::Construct` resolves.
    if (priceTemplate.Get()) {
        container
            .Bind<DesignModelFactory1::Factory>(PoolSettings{.source = priceTemplate.Get(), .initialSize = 4})
            .WithId(InjectTag::ItemPriceIcon);
    }
}

} // namespace tide
