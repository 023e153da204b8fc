#pragma once

#include "engine/inject/Context.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/processes/Delay.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/offers/OfferNotificatorView.h"

#include <vector>

namespace tide {

class IslandsController;

/// Keeps the icons of the running offers as the children of its node, and opens the offer window, though
/// never during a tutorial.
class OfferNotificationManager final : public Component {
public:
    using Info = std::shared_ptr<records::OfferInfo>;

    static constexpr int MAX_OFFER_ICONS = 3;
    // The offers that come first in one place or another.
    static constexpr std::string_view BACKPACK_SMILE = "1641";
    static constexpr std::string_view TOUGH_GUY = "5291";
    static constexpr std::string_view HARPOON = "5217";
    static constexpr std::string_view ENGINE = "5254";

    void ShowOffer(Info info, float delaySeconds);
    void OnClick(std::shared_ptr<Offer> offer);

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void OnAppStarted();
    void OnSceneLoaded();
    void OnTutorialStateChanged(const models::TutorialModel* tutorial, TutorialState state);
    void OnNewOfferStarted(Info info);
    void OnOfferFinished(Info info);
    void OnStoreItemOfferButton(const models::StoreItem* lot);

    /// Leaves out a saved run whose offer the data no longer has.
    [[nodiscard]] std::vector<Info> ListRunningOffers() const;
    [[nodiscard]] bool IsPriority(const Info& info) const;
    [[nodiscard]] OfferNotificatorView* FindIcon(const Info& info) const;
    [[nodiscard]] bool HasRoomForIcon() const { return GetNode().GetChildCount() < MAX_OFFER_ICONS; }

    void ClearIcons();
    void ShowOfferIconsAtSceneStart();
    void ShowNotificator(const Info& info);
    void AddIcon(const Info& info);
    /// The icons stand in the order in which their offers run, so that an offer keeps its place on every
    /// scene, whichever were drawn first.
    void PlaceIconsInOfferOrder();

    std::vector<Info> _offersQueue; ///< Running, and waiting for an icon.
    Ref<OfferNotificatorView::Factory> _notificatorFactory;
    records::MyOffers* _offers = nullptr;
    Ref<Delay::Factory> _delayFactory;
    Ref<IslandsController> _islandController;
    std::shared_ptr<Delay> _showOfferWndDelay;
    bool _canShow = true;
};

/// Binds the pool of the offers' icons. The spare ones wait under its node, so it stands above the manager.
class OffersInstaller final : public Installer {
public:
    Link<Template> iconTemplate{this, "iconTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
