#pragma once

#include "engine/scene/Component.h"
#include "game/core/InventoryError.h"
#include "game/core/messages/ConstructionMessages.h"

namespace tide {

class ConstructionRendererHelper;
class GameRaft;
class InventoryController;
class ProductionController;
class ResearchFacade;

/// While enabled, carries out what the construction store and the widget ask, on the raft and the
/// inventories. A refusal changes neither. It also sizes the grid among its children to the board.
class ConstructionModeController final : public Component {
public:
    using Construction = std::shared_ptr<GameConstruction>;

    /// Null away from the raft.
    static ConstructionModeController* GetInstance();

    bool ConstructFromRecipe(const Construction& construction, const models::RecipeModel& recipe);
    bool ConstructFromInventory(const Construction& construction);

    /// Whether the request would have its piece placed: the inventories pay for it, or hold it, and the raft
    /// has room for another under its limit. Tells the player nothing.
    [[nodiscard]] bool CanPlace(const NewConstructionRequestedToBeBuiltArgs& request) const;
    /// As the raft allows, and never the floor under the hero's feet: his own hand does not drop him into the
    /// sea.
    [[nodiscard]] bool CanRemoveConstruction(const GameConstruction& construction) const;
    /// Refuses, with a warning, the last research station while a research runs.
    bool CanStashConstruction(const GameConstruction& construction);
    InventoryError PutConstructionToInventory(const Construction& construction);
    InventoryError DiscardConstruction(const Construction& construction);

    /// Puts the construction back where it stood, and drops any preview.
    static void CancelConstruct(GameConstructionBeh* beh);

private:
    void Construct(Container& container) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBuildRequested(const NewConstructionRequestedToBeBuilt& message);
    void OnAccepted(const ConstructionWasAccepted& message);
    void OnCancelled(const ConstructionWasCancelled& message);
    void OnRotated(const ConstructionWasRotated& message);
    void OnStashed(const ConstructionWasStashed& message);
    void OnDiscarded(const ConstructionWasDiscarded& message);

    /// Logs the reason, and gives false.
    bool Refuse(std::string_view reason) const;

    std::vector<MessageToken> _tokens;
    Ref<GameRaft> _gameRaft;
    Ref<InventoryController> _inventoryController;
    Ref<ProductionController> _productionController;
    Ref<ConstructionRendererHelper> _renderHelper;
    Ref<ResearchFacade> _researchFacade;
};

} // namespace tide
