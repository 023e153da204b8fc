/*
 * Turns stack updates from the inventory's global event into fading notices. The view passes
 * wearable items that have statuses to the notice of their slot mask, made through the bound
 * factory on first need and then reused. The notice asks for the icon and shows itself only from
 * the callback that brings the sprite. From there a fade and a hide delay run for the same two
 * seconds, and a further update starts both afresh.
 */
#include "game/ui/hud/feeds/OutfitNotices.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Template.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void OutfitDamageNotificator::Show(const records::ItemInSlot& data) {
    const models::ItemModel* item = data.GetItem();
    if (!item) {
        return;
    }
    // The stack's count stands for the wear left: 30 of a maxStack of 40 fills 0.75 of the icon.
    // The max keeps a maxStack of zero from dividing by zero.
    const float wearLeft =
        static_cast<float>(data.GetCount()) / static_cast<float>(std::max(item->maxStack, 1));
    // The view does not answer a request for the icon that it already has, unless it has forgotten it.
    _baseItem->SetImage(_baseItem->GetSprite(), true);
    _baseItem->SetImage(item->iconName,
                        {this, [this, wearLeft](Sprite* sprite) { Reveal(sprite, wearLeft); }});
}

void OutfitDamageNotificator::Hide() {
    _updater->Stop();
    GetNode().SetActive(false);
}

void OutfitDamageNotificator::Construct(Container& container) {
    _delayFactory = container.Resolve<Delay::Factory>();
    _updater = container.ResolveShared<UpdateProcessHelper>();
    _canvasGroup = GetComponent<CanvasGroup>();
    _baseItem = GetComponent<BaseItem>();
    _baseItem->BlockBgAutoUpdate(true);
}

void OutfitDamageNotificator::Reveal(Sprite* sprite, float wearLeft) {
    if (!sprite) {
        return;
    }
    _baseItem->SetBg(sprite);
    _baseItem->GetImage()->SetFillAmount(wearLeft);
    GetNode().SetActive(true);
    _timer = 0;
    _canvasGroup->alpha = 1;
    _updater->Start({this, &OutfitDamageNotificator::Fade}, ProcessFlag::UI);
    // The delay of an earlier showing is dropped first, or it would hide the renewed notice before
    // its own two seconds are over.
    DisposeAndForget(_hideDelay);
    _hideDelay = _delayFactory->Create(TIMEOUT, {this, &OutfitDamageNotificator::Hide}, ProcessFlag::UI);
}

void OutfitDamageNotificator::Fade(float seconds) {
    _timer += seconds;
    // Half a second in, alpha is 1 - 0.5 / 2 = 0.75; it nears 0 as the hide delay runs out.
    _canvasGroup->alpha = Lerp(1.f, 0.f, _timer / TIMEOUT);
}

void OutfitNotificatorView::Construct(Container& services) {
    _notificatorfactory = services.Resolve<DesignModelFactory1::Factory>();
}

void OutfitNotificatorView::OnCreate() {
    TransformExtensions::DestroyChildren(*container);
}

void OutfitNotificatorView::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &OutfitNotificatorView::OnItemInSlotUpdated});
}

void OutfitNotificatorView::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &OutfitNotificatorView::OnItemInSlotUpdated});
}

void OutfitNotificatorView::OnItemInSlotUpdated(const std::shared_ptr<records::ItemInSlot>& stack) {
    const models::ItemModel* item = stack ? stack->GetItem() : nullptr;
    if (ItemModelExtension::HasWearableAction(item) && !ItemModelExtension::GetAllStatuses(item).empty()) {
        GetNotice(item->slotMask).Show(*stack);
    }
}

OutfitDamageNotificator& OutfitNotificatorView::GetNotice(SlotType slotMask) {
    // A reference into the map, so the assignment in the lambda below keeps the new notice for
    // later calls; items with the same mask share one notice.
    Ref<OutfitDamageNotificator>& notice = _dictionary[slotMask];
    if (!notice) {
        TransformExtensions::CreateAndAdd(
            *container, &_blankModel, [&](const auto* model) -> auto& {
                notice = dynamic_cast<OutfitDamageNotificator&>(_notificatorfactory->Create(model));
                return *notice;
            });
    }
    return *notice;
}

void OutfitDamageNotificationInstaller::Install(Container& container) {
    container.Bind<DesignModelFactory1::Factory>(PoolSettings{noticeTemplate.Get()});
}

} // namespace tide
