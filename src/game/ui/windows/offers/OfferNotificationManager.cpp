/*
 * Reacts to game start, scene loads, tutorials and the starts and ends of offers by keeping up to
 * three offer icons under its node and opening the offer window. Offers beyond that wait in
 * _offersQueue; the icons and the queue are cleared together and drawn anew after a scene load.
 * Windows go through a delay that ends in OnClick, the same gate that icon taps pass, where
 * _canShow holds them back during a tutorial.
 */
#include "game/ui/windows/offers/OfferNotificationManager.h"

#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/OfferEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/records/Offers.h"
#include "game/services/offers/MyOffersExtension.h"
#include "game/services/offers/Offer.h"
#include "game/services/offers/StoreOfferExtension.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>

namespace tide {

namespace {

using Info = OfferNotificationManager::Info;

constexpr float WINDOW_DELAY_SECONDS = 1.5f;
constexpr float ICONS_DELAY_SECONDS = 0.3f;

bool IsOneOf(const Info& info, std::initializer_list<std::string_view> ids) {
    return std::ranges::count(ids, std::string_view(info->GetOffer()->bexelId)) > 0;
}

bool CanBeShown(const Info& info) {
    return StoreOfferExtension::GetLot(info->GetOffer()) != nullptr;
}

bool OpensAt(const Info& info, StoreOfferShowType moment) {
    return HasAnyFlag(info->GetOffer()->showType, moment);
}

/// A random order in which the preferred offers come first.
template <class Test> std::vector<Info> Draw(std::vector<Info> offers, Test isPreferred) {
    // Each place from the last down is swapped with a random one at or before it. An empty list
    // starts at -1 and skips the loop, which the signed counter allows. The stable partition then
    // keeps the drawn order within both groups: C A D B with B preferred becomes B C A D.
    for (int last = static_cast<int>(offers.size()) - 1; last > 0; --last) {
        std::iter_swap(offers.begin() + last, offers.begin() + Random::Range(0, last + 1));
    }
    std::ranges::stable_partition(offers, isPreferred);
    return offers;
}

} // namespace

void OfferNotificationManager::ShowOffer(Info info, float delaySeconds) {
    const auto open = [this, info] {
        _showOfferWndDelay = nullptr;
        OnClick(std::make_shared<Offer>(info));
    };
    _showOfferWndDelay = _delayFactory->Create(delaySeconds, {this, open}, ProcessFlag::UI);
}

void OfferNotificationManager::OnClick(std::shared_ptr<Offer> offer) {
    if (_canShow) {
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Offer, offer);
    }
}

void OfferNotificationManager::Construct(Container& container) {
    _notificatorFactory = container.Resolve<OfferNotificatorView::Factory>();
    _offers = &container.Resolve<records::MyOffers>();
    _delayFactory = container.Resolve<Delay::Factory>();
    _islandController = container.Resolve<IslandsController>();
}

void OfferNotificationManager::OnCreate() {
    GlobalEvents::General().AppStarted.Add({this, &OfferNotificationManager::OnAppStarted});
    GlobalEvents::Tutorial().StateChanged.Add({this, &OfferNotificationManager::OnTutorialStateChanged});
    Scenes::OnLoaded().Add({this, &OfferNotificationManager::OnSceneLoaded});
    OfferEvents& offers = GlobalEvents::Offers();
    offers.NewOfferStarted.Add({this, &OfferNotificationManager::OnNewOfferStarted});
    offers.OfferFinished.Add({this, &OfferNotificationManager::OnOfferFinished});
    offers.StoreItemOfferButton.Add({this, &OfferNotificationManager::OnStoreItemOfferButton});
}

void OfferNotificationManager::OnAppStarted() {
    // Unsubscribes itself, so this runs once. At most one window opens, however many offers
    // qualify.
    GlobalEvents::General().AppStarted.Remove({this, &OfferNotificationManager::OnAppStarted});
    std::vector<Info> offers = ListRunningOffers();
    std::erase_if(offers, [](const Info& info) { return !OpensAt(info, StoreOfferShowType::AtGameStart); });
    if (!offers.empty()) {
        const auto isPreferred = [](const Info& info) { return IsOneOf(info, {BACKPACK_SMILE, TOUGH_GUY}); };
        ShowOffer(Draw(offers, isPreferred).front(), WINDOW_DELAY_SECONDS);
    }
}

void OfferNotificationManager::OnSceneLoaded() {
    ClearIcons();
    // Icons can appear during this wait if an offer starts, so the delayed call clears again
    // before it draws.
    _delayFactory->Create(ICONS_DELAY_SECONDS, {this, &OfferNotificationManager::ShowOfferIconsAtSceneStart},
                          ProcessFlag::MainGameplay);
}

void OfferNotificationManager::OnTutorialStateChanged(const models::TutorialModel*, TutorialState state) {
    _canShow = state == TutorialState::Finish;
    if (!_canShow) {
        // Cancels a window still waiting for its delay; it is not scheduled again when the
        // tutorial finishes.
        DisposeAndForget(_showOfferWndDelay);
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::Offer);
    }
}

void OfferNotificationManager::OnNewOfferStarted(Info info) {
    if (!CanBeShown(info)) {
        return;
    }
    ShowNotificator(info);
    if (OpensAt(info, StoreOfferShowType::AtTriggerTime)) {
        ShowOffer(info, WINDOW_DELAY_SECONDS);
    }
}

void OfferNotificationManager::OnOfferFinished(Info info) {
    // The finished offer's icon goes first, so that the promoted one finds room. Only a waiting
    // offer of the same type moves up; without one the place stays free for now.
    if (OfferNotificatorView* icon = FindIcon(info)) {
        icon->Dispose();
    }
    std::erase(_offersQueue, info);
    const auto next = std::ranges::find(_offersQueue, info->GetOffer()->type,
                                        [](const Info& waiting) { return waiting->GetOffer()->type; });
    if (next != _offersQueue.end()) {
        // Copied before the erase, which destroys the element that next points to.
        const Info promoted = *next;
        _offersQueue.erase(next);
        ShowNotificator(promoted);
    }
}

void OfferNotificationManager::OnStoreItemOfferButton(const models::StoreItem* lot) {
    if (const models::StoreOffer* offer = StoreOfferExtension::FindOfferOf(lot)) {
        ShowOffer(MyOffersExtension::GetNewOfferInfo(offer), 0);
    }
}

std::vector<Info> OfferNotificationManager::ListRunningOffers() const {
    // A copy, so the erase leaves the player's records alone.
    std::vector<Info> offers = _offers->GetActive().ToVector();
    std::erase_if(offers, std::not_fn(CanBeShown));
    return offers;
}

bool OfferNotificationManager::IsPriority(const Info& info) const {
    return _islandController->IsOnIsland() ? IsOneOf(info, {TOUGH_GUY, BACKPACK_SMILE})
                                           : IsOneOf(info, {HARPOON, ENGINE, BACKPACK_SMILE});
}

OfferNotificatorView* OfferNotificationManager::FindIcon(const Info& info) const {
    const auto icons = GetNode().GetComponentsInChildren<OfferNotificatorView>(Search::IncludeInactive);
    const auto found = std::ranges::find(icons, info->GetOffer()->bexelId, &OfferNotificatorView::GetId);
    return found == icons.end() ? nullptr : *found;
}

void OfferNotificationManager::ClearIcons() {
    TransformExtensions::RemoveChildren(GetNode());
    _offersQueue.clear();
}

void OfferNotificationManager::ShowOfferIconsAtSceneStart() {
    ClearIcons();
    // With five running offers the first three drawn get icons and the other two wait, in the
    // order drawn.
    for (const Info& info :
         Draw(ListRunningOffers(), [this](const Info& offer) { return IsPriority(offer); })) {
        if (HasRoomForIcon()) {
            AddIcon(info);
        } else {
            _offersQueue.push_back(info);
        }
    }
}

void OfferNotificationManager::ShowNotificator(const Info& info) {
    if (HasRoomForIcon()) {
        AddIcon(info);
    } else {
        // With no room the whole set is drawn again, so the new offer takes part with the rest and
        // gets an icon only if it comes among the first; if not, it waits.
        ShowOfferIconsAtSceneStart();
    }
}

void OfferNotificationManager::AddIcon(const Info& info) {
    // Guards against a second icon for the same offer, matched by its id.
    if (FindIcon(info)) {
        return;
    }
    OfferNotificatorView& icon = _notificatorFactory->Create(std::make_shared<Offer>(info));
    // The icon of an offer that has just run out is back in its pool already.
    if (icon.IsSpawned()) {
        // A pooled icon may have served here before, so AddUnique keeps one tap from opening the
        // window twice.
        icon.Clicked.AddUnique({this, &OfferNotificationManager::OnClick});
        TransformExtensions::CreateAndAdd(GetNode(), &icon, std::identity());
        PlaceIconsInOfferOrder();
    }
}

void OfferNotificationManager::PlaceIconsInOfferOrder() {
    std::vector<std::string> order;
    for (const Info& info : _offers->GetActive().ToVector()) {
        order.push_back(info->GetOffer()->bexelId);
    }
    auto icons = GetNode().GetComponentsInChildren<OfferNotificatorView>(Search::IncludeInactive);
    const auto placeOf = [&order](const OfferNotificatorView* icon) {
        // An icon whose offer is not in the list gets the list's size and sorts last. With offers
        // 1 2 3 4 running and icons 3 1, the places are 2 and 0, so 1 comes first.
        return std::ranges::find(order, icon->GetId()) - order.begin();
    };
    std::ranges::stable_sort(icons, {}, placeOf);
    for (int place = 0; place < static_cast<int>(icons.size()); ++place) {
        // Set in rising order, so that a later move does not disturb the places already given.
        icons[static_cast<std::size_t>(place)]->GetNode().SetSiblingIndex(place);
    }
}

void OffersInstaller::Install(Container& container) {
    container.Bind<OfferNotificatorView::Factory>(PoolSettings{iconTemplate.Get(), 1});
}

} // namespace tide
