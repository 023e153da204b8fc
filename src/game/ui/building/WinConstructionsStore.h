#pragma once

#include "game/core/GameMode.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/processes/Delay.h"
#include "game/ui/building/ConstructionItemBeh.h"

namespace tide {

class Button;
class ConstructionTooltipManager;
class CurrentGameMode;
class InventoryController;
class ProductionController;
class WndSetup;

/// The HUD's panel of things to build. It is off with the HUD while a construction is being placed, but goes
/// on listening until it is closed, so that it can ask for the next floor of a row.
class WinConstructionsStore final : public Component {
public:
    Link<SceneNode> container{this, "container"};
    // Each tab's button has a `CanvasGroup`.
    Link<Button> raftButton{this, "raftButton"};
    Link<Button> inventoryButton{this, "inventoryButton"};
    Link<Button> closeButton{this, "closeButton"};
    /// Says that the hero carries no construction.
    Link<SceneNode> inventoryTooltip{this, "inventoryTooltip"};
    Link<ConstructionTooltipManager> tooltipManager{this, "tooltipManager"};
    float notActivTabAlpha = 0.5f;

    void ShowTab(TabType tab);
    /// Leaves the game mode as it is.
    void OnClose();
    void CloseFromInside();

private:
    void Construct(Container& from) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup();
    /// Asks at once for the construction that a window has chosen: a recipe, or a carried item.
    void ShowModel(const Value& sender, const Value& setup);
    void SetCurrTab(TabType tab);
    void InstantiateItemsFromRecipes();
    void InstantiateItemsFromInventory();
    ConstructionItemBeh& CreateItemBeh(const models::RecipeModel& recipe);

    void Listen();
    void StopListening();
    void OnConstructionRequestedToBeBuilt(const NewConstructionRequestedToBeBuilt& message);
    void SubscribeOnConstructionAccepted();
    void OnConstructionWasAccepted(const ConstructionWasAccepted& message);
    bool TryToRequestAnother();
    void OnGameModeChanged(GameMode mode);
    void OnHeroHurt();
    void OnPlayerDied(bool justNow);

    Ref<ConstructionItemBeh::Factory> _itemBehFactory;
    Ref<InventoryController> _inventoryController;
    Ref<ProductionController> _productionController;
    Ref<Delay::Factory> _delay;
    Ref<CurrentGameMode> _currentGameMode;
    std::shared_ptr<WndSetup> _wndSetup;

    std::vector<MessageToken> _tokens;
    MessageToken _acceptedToken;
    std::shared_ptr<Delay> _delayProc;
    TabType _prevTabType = TabType::Raft;
    NewConstructionRequestedToBeBuiltArgs _currentBuildRequest;
    Value _buildRequestSender;
};

} // namespace tide
