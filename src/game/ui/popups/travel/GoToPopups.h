#pragma once

#include "engine/inject/Context.h"
#include "game/data/models/ModelRef.h"
#include "game/ui/WinBase.h"
#include "game/ui/popups/travel/TravelSetups.h"
#include "game/ui/windows/items/ItemIcon.h"

namespace tide {

struct CollisionEventArgs;
class ILocalizationManager;
class Image;
class IslandsController;
class LocationsController;
class Template;
class Text;

/// Offers a trip, and lists what is to be found at its end.
class GoToPopup : public WinBase, public IClickable {
public:
    Link<Text> headerText{this, "headerText"};
    Link<Text> descriptionText{this, "descriptionText"};
    Link<MyButton> button{this, "button"};
    Link<Image> image{this, "image"};
    Link<Text> travelPrice{this, "travelPrice"};
    Link<SceneNode> possibleResources{this, "possibleResources"};
    Link<SceneNode> possibleResourcesItemContainer{this, "possibleResourcesItemContainer"};

    void OnClick() override {}
    /// Opens the no-energy popup, which clicks this one again after a purchase.
    void HandleNotEnoughEnergy();

protected:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowPossibleResources(const ModelRefs<models::ItemModel>& items);

private:
    Ref<ItemIcon::Factory> _resourceItemFactory;
};

/// Offers the trip to an island or back to the raft, or announces an island or a new sea. Its set-up is a
/// `LocationInfo`, a `GoToIslandPopupArgs`, a `LocationConfig` or nothing.
class GoToIslandPopup final : public GoToPopup {
public:
    /// Confirms leaving the island.
    Link<MyButton> okButton{this, "okButton"};
    Sprite* toIslandSprite = nullptr;
    Sprite* toRaftSprite = nullptr;
    Sprite* outsideLeaveAreaSprite = nullptr;
    Sprite* announceIslandSprite = nullptr;
    Sprite* mapSprite = nullptr;

    bool ShowWindow(const Value& setup) override;
    void OnClick() override;
    [[nodiscard]] bool IsOnIsland() const;
    /// Whether it shows the way back to the raft, with or without the button to take it.
    [[nodiscard]] bool IsShowingWayBack() const { return _isShowingWayBack; }

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    /// A picture and two texts, without buttons.
    void ShowNotice(Sprite* picture, std::string_view headerKey, std::string_view descriptionKey);
    void ShowWayBack(const GoToIslandPopupArgs* args);
    /// The way back follows the hero in and out of the leave zone while it is shown: a walk to a tapped
    /// thing goes on under the popup.
    void OnIntersection(const std::shared_ptr<CollisionEventArgs>& contact);
    void ShowIsland(const models::IslandModel& island);

    Ref<ILocalizationManager> _localizer;
    Ref<IslandsController> _controller;
    const models::IslandModel* _selectedIsland = nullptr;
    bool _isShowingWayBack = false;
};

/// Offers the trip to the sea that is its set-up.
class GoToLocationPopup final : public GoToPopup {
public:
    bool ShowWindow(const Value& setup) override;
    void OnClick() override;

private:
    void Construct(Container& container) override;

    Ref<LocationsController> _controller;
    const models::LocationConfig* _selectedLocation = nullptr;
};

/// Binds the pool of a travel popup's resource icons.
class GoToLocationPopupInstaller final : public Installer {
public:
    Link<Template> resourceItemTemplate{this, "resourceItemTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
