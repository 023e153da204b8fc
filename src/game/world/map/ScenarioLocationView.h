#pragma once

#include "engine/base/Color.h"
#include "game/data/models/items/Ingredient.h"
#include "game/ui/popups/travel/TravelSetups.h"
#include "game/world/map/GlobalMapZoomListener.h"

namespace tide {

namespace assets {
class LocationConfig;
}
class BaseItem;
class CanvasGroup;
class GameProfile;
class GameRaft;
class InventoryController;
class LocationsController;
class MyButton;

/// A sea on the world map: its mooring, the button that sails there, and the clouds that hide it until its
/// chart is found.
class ScenarioLocationView final : public GlobalMapZoomListener,
                                   public IClickable,
                                   public IRequiredItemPopup {
public:
    enum class LocationNotificationType { Locked = -1, Current, Available, New };

    static constexpr float HIDE_CLOUDS_DURATION = 1; ///< Seconds.

    Link<assets::LocationConfig> locationConfig{this, "locationConfig"};
    Link<SceneNode> notificationsParent{this, "notificationsParent"};
    Link<MyButton> button{this, "button"};
    Link<MyButton> landButton{this, "landButton"};
    Link<BaseItem> requiredItem{this, "requiredItem"};
    Link<BaseItem> energyPrice{this, "energyPrice"};
    /// What the trip takes besides energy, with its count, while `requiredItem` shows the construction that
    /// the sea asks for in its place.
    Link<BaseItem> itemPrice{this, "itemPrice"};
    /// Bounces to say that the raft must sail here first.
    Link<SceneNode> animatedBody{this, "animatedBody"};
    Link<SceneNode> goToLocationTitle{this, "goToLocationTitle"};
    Link<CanvasGroup> clouds{this, "clouds"};
    /// On the clouds, says that the sea's chart is still to be found; never while the clouds lift.
    Link<SceneNode> lockNote{this, "lockNote"};

    Event<ScenarioLocationView&> OnSelected;

    [[nodiscard]] const models::LocationConfig* GetLocationConfig() const;
    /// Where the raft's marker lies while the raft is in this sea.
    [[nodiscard]] SceneNode& GetAnchor() const { return GetNode(); }
    [[nodiscard]] LocationNotificationType GetNotificationType() const { return _notificationType; }
    void SetNotificationType(LocationNotificationType type);
    void SetLocked(bool locked);
    void PlayLocked();

    void OnClick() override;
    void OnClick(bool /*isFree*/) override { OnClick(); }
    [[nodiscard]] const models::Ingredient* GetRequiredItem() const override;
    [[nodiscard]] const models::Ingredient* GetEnergyCost() const override;
    [[nodiscard]] Type GetType() const override { return Type::Location; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void ZoomedIn(RectTransform& focused) override;
    void ZoomedOut() override;

    void Select();
    void ShowEnergyPrice();
    void ShowItemPrice(const models::ConstructionModel* construction, const models::Ingredient* payment);
    /// Paints a price's count red while the hold has less than it asks.
    void MarkPrice(BaseItem& view, const models::Ingredient* price) const;
    void OfferTrip(bool isOffered);
    void ShowClouds();
    [[nodiscard]] const models::ConstructionModel* GetRequiredConstruction() const;

    Ref<LocationsController> _locationsController;
    Ref<GameRaft> _gameRaft;
    Ref<InventoryController> _inventoryController;
    GameProfile* _gameProfile = nullptr;
    Color _affordableColor = Color::White(); ///< A count's colour as authored.
    LocationNotificationType _notificationType = LocationNotificationType::Locked;
    models::Ingredient _oneConstruction; ///< The required construction, in the form that popups show.
};

} // namespace tide
