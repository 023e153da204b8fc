/*
 * Runs the face on which the parts of a broken steam engine are gathered. `Show` keeps the engine,
 * lays its parts out on the slot views and draws the inventory beside them. A move through
 * `MoveItemToCollector` and an `ItemInSlotUpdated` event both end in `UpdateProgress`, which
 * redraws the gauge and picks between the finish and the buy button. `_engine` is the shared
 * state: it is held from `Show` until `Hide`, and the progress and header handlers return early
 * while it is null.
 */
#include "game/ui/windows/engine/SteamEngineCollectorView.h"

#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/special/SteamEngineHelper.h"
#include "game/services/offers/MyOffersExtension.h"
#include "game/services/offers/Offer.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/engine/EngineGauge.h"
#include "game/ui/windows/engine/SteamEngineCollectorSlot.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "game/ui/windows/items/BaseItem.h"
#include "platform/backend/BackendLocalization.h"

#include <algorithm>

namespace tide {

namespace {

// Empties the slots whose item is none of the required parts. `Init` runs it before it reserves
// slots, because a foreign stack would keep its slot from being found free.
void RemoveForeignItems(records::Inventory& storage, std::span<const models::Ingredient> parts) {
    for (const auto& slot : storage.GetItemSlots()) {
        records::ItemInSlot& stack = slot->GetItemInSlot();
        if (stack.GetItem() && !ItemModelExtension::FindItemInIngredients(stack.GetItem(), parts)) {
            ItemInSlotExtension::RemoveItemFromSlot(stack);
        }
    }
}

// Items are compared by address. A null `item` finds the first slot without one, which is how
// `ReserveSlot` looks for room.
std::shared_ptr<records::ItemSlot> FindSlot(const records::Inventory& storage,
                                            const models::ItemModel* item) {
    return storage.GetItemSlots().Find(
        [item](const records::ItemSlot& slot) { return slot.GetItemInSlot().GetItem() == item; });
}

/// The slot that holds the part, or else a free one, which is then kept for it. Null when none is left.
std::shared_ptr<records::ItemSlot> ReserveSlot(records::Inventory& storage, const models::ItemModel* part) {
    if (auto slot = FindSlot(storage, part)) {
        return slot;
    }
    auto slot = FindSlot(storage, nullptr);
    if (slot) {
        // An item with a count of 0 marks the slot as taken, so the search for the next part
        // passes over it and a later `Init` finds it again.
        slot->GetItemInSlot().SetItem(part);
        slot->GetItemInSlot().SetCount(0);
    }
    return slot;
}

// Only the first option of an offer is compared: an offer that lists the product second is passed
// over.
const models::StoreOffer* FindOfferOf(const models::StoreItem* product) {
    for (const models::StoreOffer* offer : DataEditor::GetStoreOffers()) {
        if (const auto& options = offer->options.Get(); !options.empty() && options.front() == product) {
            return offer;
        }
    }
    return nullptr;
}

} // namespace

void SteamEngineCollectorView::Show(std::shared_ptr<GameConstruction> engine) {
    if (!engine) {
        return;
    }
    GetNode().SetActive(true);
    _engine = std::move(engine);
    // These steps read `_engine`, so they follow its assignment. `UpdateProgress` also has to
    // follow `Init`, since it counts the slots that `Init` made active.
    Init();
    SetHeaderText();
    UpdateProgress();
    inventoryView->Draw();
}

void SteamEngineCollectorView::Hide() {
    _engine = nullptr;
    inventoryView->Clear();
    GetNode().SetActive(false);
}

bool SteamEngineCollectorView::MoveItemToCollector(records::ItemSlot& from, records::ItemSlot& to) {
    const bool hasMoved = _engineHelper->MoveItemToCollector(from, to, *_engine);
    UpdateProgress();
    return hasMoved;
}

void SteamEngineCollectorView::Construct(Container& container) {
    _engineHelper = container.Resolve<SteamEngineHelper>();
}

void SteamEngineCollectorView::OnCreate() {
    finishButton->onClick.Add({this, &SteamEngineCollectorView::Finish});
    buyButton->onClick.Add({this, &SteamEngineCollectorView::Buy});
    // Added once, not at each `Show`, so a change of language can arrive while no engine is held;
    // `SetHeaderText` returns then.
    BackendLocalization::OnLocalizationChanged().Add({this, &SteamEngineCollectorView::SetHeaderText});
}

void SteamEngineCollectorView::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &SteamEngineCollectorView::UpdateProgress});
}

void SteamEngineCollectorView::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &SteamEngineCollectorView::UpdateProgress});
}

void SteamEngineCollectorView::Init() {
    const auto parts = SteamEngineHelper::GetRequiredItems(*_engine);
    records::Inventory* storage = _engineHelper->GetCollectedItems(*_engine);
    if (storage) {
        RemoveForeignItems(*storage, parts);
    }
    // With 3 parts and 5 slot views, views 0 to 2 are initialised and views 3 and 4 are switched
    // off. Without a storage the parts are still shown, each with a null item slot.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index]->GetNode().SetActive(index < parts.size());
        if (index < parts.size()) {
            const models::Ingredient& part = parts[index];
            slots[index]->Init(part, storage ? ReserveSlot(*storage, part.item.Get()) : nullptr, *this);
        }
    }
}

void SteamEngineCollectorView::SetHeaderText() {
    if (!_engine) {
        return;
    }
    const models::ConstructionModel* next = _engine->GetModel()->upgrade.next.Get();
    const models::ConstructionModel& model = next ? *next : *_engine->GetModel();
    header->SetImage(model.iconName);
    header->SetText(
        FormatText("<size=50>{0}</size>\n{1}", model.name.GetValue(), model.description.GetValue()));
}

void SteamEngineCollectorView::UpdateProgress() {
    if (!_engine) {
        return;
    }
    float collected = 0;
    float shown = 0;
    for (const Ref<SteamEngineCollectorSlot>& slot : slots) {
        if (slot->GetNode().IsActiveSelf()) {
            collected += slot->GetProgress();
            ++shown;
        }
    }
    // The gauge shows the mean over the parts, each weighing the same whatever its amount: slots
    // at 1, 0.5 and 0 give 1.5 / 3 = 0.5. With no slot shown it gets 0, which avoids a division by
    // zero.
    ShowOnGauge(*progressBar, *progressText, shown > 0 ? collected / shown : 0);
    UpdateButtons();
}

/// Whether the product on sale holds a part that some shown slot still lacks: a lot of parts already in the
/// engine would be a button that sells nothing it needs.
bool SteamEngineCollectorView::SellsAMissingPart() const {
    const auto* purchase = ItemModelExtension::GetUpgradePurchaseAction(_engine->GetModel());
    const models::StoreItem* product = purchase ? purchase->product.Get() : nullptr;
    if (!product) {
        return false;
    }
    const auto isLacking = [this](const models::Ingredient& good) {
        return std::ranges::any_of(slots, [&good](const Ref<SteamEngineCollectorSlot>& slot) {
            return slot->GetNode().IsActiveSelf() && !slot->IsFull() &&
                   slot->GetPartItem() == good.item.Get();
        });
    };
    return std::ranges::any_of(product->items, isLacking) || std::ranges::any_of(product->bonus, isLacking);
}

// The two buttons share one place, so exactly one is active. While parts are lacking, the buy
// button wins if its product helps; otherwise the finish button shows but cannot be pressed until
// all is collected.
void SteamEngineCollectorView::UpdateButtons() {
    const bool isCollected = _engineHelper->IsCollected(*_engine);
    const bool offersParts = !isCollected && SellsAMissingPart();
    buyButton->GetNode().SetActive(offersParts);
    finishButton->GetNode().SetActive(!offersParts);
    finishButton->SetInteractable(isCollected);
}

void SteamEngineCollectorView::Finish() {
    const auto engine = _engine; // The view is hidden, and lets go of it, before the call returns.
    _engineHelper->SetAsActivated(*engine);
}

void SteamEngineCollectorView::Buy() {
    // The action and its product are not checked here, because `UpdateButtons` shows the buy
    // button only after `SellsAMissingPart` has found both.
    const auto* purchase = ItemModelExtension::GetUpgradePurchaseAction(_engine->GetModel());
    if (const models::StoreOffer* offer = FindOfferOf(purchase->product.Get())) {
        const auto info = MyOffersExtension::GetNewOfferInfo(offer);
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Offer, std::make_shared<Offer>(info));
    }
}

} // namespace tide
