#pragma once

#include "game/ui/popups/travel/TravelSetups.h"
#include "game/world/map/GlobalMapZoomListener.h"

namespace tide {

namespace assets {
class IslandConfig;
}
class BaseItem;
class GameRaft;
class IslandsController;
class MyButton;
class Text;

/// A story island on the world map. A first tap picks it and a second lands there. A marker whose island is
/// not in the data hides itself.
class ScenarioIslandUiView final : public GlobalMapZoomListener,
                                   public IClickable,
                                   public IRequiredItemPopup {
public:
    Link<assets::IslandConfig> islandConfig{this, "islandConfig"};
    Link<SceneNode> mediumTitleIcon{this, "mediumTitleIcon"};
    Link<SceneNode> hardTitleIcon{this, "hardTitleIcon"};
    Link<Text> title{this, "title"};
    Link<Text> subtitle{this, "subtitle"};
    /// The plate that `subtitle` stands on, so that it reads on any water: shown while the island is chosen
    /// and warns of danger.
    Link<SceneNode> warning{this, "warning"};
    Link<MyButton> button{this, "button"};
    Link<MyButton> landButton{this, "landButton"};
    /// Takes the land button's place while the raft is in another sea.
    Link<MyButton> lockedIslandButton{this, "lockedIslandButton"};
    Link<BaseItem> requiredItem{this, "requiredItem"};
    Link<SceneNode> energyPrice{this, "energyPrice"};
    Link<Text> energyPriceText{this, "energyPriceText"};

    Event<ScenarioIslandUiView&> OnSelected;
    Event<ScenarioIslandUiView&> OnWrongLocationSelected;
    Event<ScenarioIslandUiView&> OnLanding;

    [[nodiscard]] const models::IslandModel* GetIslandModel() const;
    /// The sea that the island lies in.
    [[nodiscard]] const models::LocationConfig* GetLocationConfig() const;
    /// Where a route to the island ends.
    [[nodiscard]] SceneNode& GetAnchor() const;
    void SetLocked(bool locked);

    void OnClick() override { OnClick(false); }
    void OnClick(bool isFree) override;
    [[nodiscard]] const models::Ingredient* GetRequiredItem() const override;
    [[nodiscard]] const models::Ingredient* GetEnergyCost() const override;
    [[nodiscard]] Type GetType() const override { return Type::Island; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void ZoomedIn(RectTransform& focused) override;
    void ZoomedOut() override;

    void Select();
    void ShowDifficulty(int difficulty);
    void ShowPrice(const models::IslandModel& island);
    void ShowFocus(bool isFocused, float titleAlpha);
    [[nodiscard]] bool IsMainItemOnRaft() const;

    Ref<IslandsController> _islandsController;
    Ref<GameRaft> _gameRaft;
};

} // namespace tide
