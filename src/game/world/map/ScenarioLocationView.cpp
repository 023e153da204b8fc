/*
 * Runs a sea's marker on the map: what it costs to sail there, whether the trip is offered, and
 * the clouds over a sea that is locked or new. OnStart fills in the prices once, while the zoom
 * events switch between the offer and the notification. The notification type, set from outside,
 * governs the clouds and whether a tap selects the sea. Sailing itself is left to the locations
 * controller, whose errors open the matching window.
 */
#include "game/world/map/ScenarioLocationView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/tween/Tween.h"
#include "game/data/GameProfile.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/world/TravelExtensions.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/world/LocationsController.h"
#include "game/world/map/MarkerPrices.h"
#include "game/world/map/ScenarioIslandUiView.h"

namespace tide {

namespace {

constexpr float CLOUDS_LINGER_SECONDS = 1;
constexpr float BOUNCE_SECONDS = 0.7f;
constexpr float BOUNCE_SWELL = 0.3f;
constexpr int BOUNCES_PER_SECOND = 6;

} // namespace

const models::LocationConfig* ScenarioLocationView::GetLocationConfig() const {
    return locationConfig->GetLocation();
}

void ScenarioLocationView::SetNotificationType(LocationNotificationType type) {
    _notificationType = type;
    const bool isCurrent = type == LocationNotificationType::Current;
    notificationsParent->SetActive(!isCurrent);
    // Only the current sea withdraws the offer here; for the other types the zoom events decide
    // it. The clouds are redone at each call, so setting New again plays the fade from the start.
    if (isCurrent) {
        OfferTrip(false);
    }
    ShowClouds();
}

void ScenarioLocationView::SetLocked(bool locked) {
    button->SetInteractable(!locked);
}

void ScenarioLocationView::PlayLocked() {
    // A bounce still running is completed first, so that quick repeats do not start from a
    // half-swollen scale.
    Tweens::Complete(*animatedBody);
    Tweens::PunchScale(*animatedBody, Vec3(BOUNCE_SWELL), BOUNCE_SECONDS, BOUNCES_PER_SECOND);
}

void ScenarioLocationView::OnClick() {
    // The trip is attempted at once, and only these three shortages get an answer here; other
    // errors pass without a window.
    const LocationError error = _locationsController->ChangeLocation(GetLocationConfig());
    if (error == LocationError::NotEnoughItems || error == LocationError::NoRequiredConstruction) {
        GUIManager::OpenWindow(WindowType::NoRequiredItemsPopup, this);
    } else if (error == LocationError::NotEnoughEnergy) {
        GUIManager::OpenWindow(WindowType::NoEnergy, this);
    }
}

const models::Ingredient* ScenarioLocationView::GetRequiredItem() const {
    const models::ConstructionModel* construction = GetRequiredConstruction();
    // A missing construction comes before the payment, so a player who lacks both is told of the
    // construction first. The result points at a member that OnStart fills, so it holds only after
    // that and while this component lives.
    if (construction && !_gameRaft->HasConstruction(construction)) {
        return &_oneConstruction;
    }
    return LocationConfigExtension::GetFirstRequiredItem(*GetLocationConfig());
}

const models::Ingredient* ScenarioLocationView::GetEnergyCost() const {
    return LocationConfigExtension::GetEnergyIngredientPrice(*GetLocationConfig());
}

void ScenarioLocationView::Construct(Container& container) {
    _locationsController = container.Resolve<LocationsController>();
    _gameRaft = container.Resolve<GameRaft>();
    _gameProfile = &container.Resolve<GameProfile>();
    _inventoryController = container.Resolve<InventoryController>();
}

void ScenarioLocationView::OnCreate() {
    // Subscribes to the zoom events that drive ZoomedIn and ZoomedOut.
    GlobalMapZoomListener::OnCreate();
    button->onClick.Add({this, &ScenarioLocationView::Select});
    landButton->onClick.Add({this, [this] { OnClick(); }});
}

void ScenarioLocationView::OnStart() {
    const models::LocationConfig* sea = GetLocationConfig();
    // A marker without a sea keeps its prices as they were built, since the calls below read the
    // sea's data without checking it.
    if (!sea) {
        return;
    }
    const models::ConstructionModel* construction = GetRequiredConstruction();
    if (construction) {
        _oneConstruction = {construction, 1};
    }
    if (energyPrice->text) {
        // The colour as built, which MarkPrice hands over each time it marks a price.
        _affordableColor = energyPrice->text->GetColor();
    }
    ShowEnergyPrice();
    const models::Ingredient* payment = LocationConfigExtension::GetFirstRequiredItem(*sea);
    // The two views share the work. With a construction and a payment of 5, this one shows the
    // construction and the item price shows the 5; with the payment alone, this one shows it and
    // the item price stays hidden.
    ShowRequiredItem(*requiredItem, construction, payment);
    ShowItemPrice(construction, payment);
}

void ScenarioLocationView::ZoomedIn(RectTransform& focused) {
    const bool isOther = GetLocationConfig() != _gameProfile->GetLocation().GetCurrentLocation();
    const bool isFocused = &focused.GetNode() == &GetNode();
    // For a sea other than the current one, exactly one of the trip and the notification shows:
    // the trip when it is focused, the notification when something else is. The current sea shows
    // neither.
    OfferTrip(isOther && isFocused);
    notificationsParent->SetActive(isOther && !isFocused);

    const auto* island = focused.GetComponent<ScenarioIslandUiView>();
    // The focus is on an island that lies in this other sea, so the marker points the player here
    // first, with its title and a bounce but no landing button. It must come after OfferTrip,
    // which has just hidden the title.
    if (isOther && island && island->GetLocationConfig() == GetLocationConfig()) {
        goToLocationTitle->SetActive(true);
        PlayLocked();
    }
}

void ScenarioLocationView::ZoomedOut() {
    notificationsParent->SetActive(true);
    OfferTrip(false);
}

void ScenarioLocationView::Select() {
    // A sea under its clouds ignores the tap.
    if (_notificationType != LocationNotificationType::Locked) {
        OnSelected.Invoke(*this);
    }
}

void ScenarioLocationView::ShowEnergyPrice() {
    const std::vector<models::Ingredient>& price = GetLocationConfig()->price;
    // Only the first entry of the price is shown, and an empty list or a count of zero hides the
    // view.
    const bool hasPrice = !price.empty() && price.front().count > 0;
    energyPrice->GetNode().SetActive(hasPrice);
    if (hasPrice) {
        energyPrice->SetImage(ItemModelExtension::GetIconName(price.front().item, price.front().count));
        energyPrice->SetText(std::to_string(price.front().count));
    }
}

void ScenarioLocationView::ShowItemPrice(const models::ConstructionModel* construction,
                                         const models::Ingredient* payment) {
    // The payment appears here only beside a construction, as without one the required item's view
    // already shows it.
    const bool isShown = construction && payment && payment->item && payment->count > 0;
    itemPrice->GetNode().SetActive(isShown);
    if (isShown) {
        itemPrice->SetImage(ItemModelExtension::GetIconName(payment->item, payment->count));
        itemPrice->SetText(std::to_string(payment->count));
    }
}

void ScenarioLocationView::MarkPrice(BaseItem& view, const models::Ingredient* price) const {
    // A view without a text, or a price without an item, is left as it is.
    if (view.text && price && price->item) {
        view.ShowTextShort(!_inventoryController->IsResourceEnough(*price), _affordableColor);
    }
}

void ScenarioLocationView::OfferTrip(bool isOffered) {
    if (isOffered) {
        // Marked again at each offer, as the player's stock may have changed since the last one.
        MarkPrice(*energyPrice, GetEnergyCost());
        MarkPrice(*itemPrice, LocationConfigExtension::GetFirstRequiredItem(*GetLocationConfig()));
    }
    landButton->GetNode().SetActive(isOffered);
    goToLocationTitle->SetActive(isOffered);
}

void ScenarioLocationView::ShowClouds() {
    const bool isNew = _notificationType == LocationNotificationType::New;
    SceneNode& cover = clouds->GetNode();
    // A fade from an earlier call would go on lowering the alpha and then hide the cover, even for
    // a sea that has since become locked. It has to be stopped before the alpha is set back to
    // full.
    Tweens::Kill(*clouds);
    clouds->alpha = 1;
    const bool isLocked = _notificationType == LocationNotificationType::Locked;
    // The cover stands still over a locked sea and fades from a new one; for other types it is
    // off.
    cover.SetActive(isNew || isLocked);
    lockNote->SetActive(isLocked);
    // Not yet charted, the sea shows no mooring, which a tap could not sail to.
    animatedBody->SetActive(!isLocked);
    if (isNew) {
        // The clouds stay whole for the delay of one second and then thin evenly, so that half way
        // through the fade the alpha is 0.5. The cover is switched off at the end, so no unseen
        // clouds stay active over the sea.
        Tweens::Run(*clouds, HIDE_CLOUDS_DURATION, [this](float share) { clouds->alpha = 1 - share; })
            .SetEase(Ease::Linear)
            .SetDelay(CLOUDS_LINGER_SECONDS)
            .OnComplete({&cover, [&cover] { cover.SetActive(false); }});
    }
}

const models::ConstructionModel* ScenarioLocationView::GetRequiredConstruction() const {
    // Null when the main item is absent or is not a construction. The sea itself must exist, as it
    // is not checked here.
    return dynamic_cast<const models::ConstructionModel*>(GetLocationConfig()->mainItem.Get());
}

} // namespace tide
