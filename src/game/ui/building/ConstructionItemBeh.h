#pragma once

#include "engine/base/Value.h"
#include "engine/inject/Context.h"
#include "game/ui/windows/items/GenericFactory1.h"

namespace tide {

class GameRaft;
class ILocalizationManager;
class SelectableItemBeh;

/// An entry of the construction store: a recipe with its price, or a construction that the hero carries.
/// Selecting it asks for the construction to be placed.
class ConstructionItemBeh final : public Component, public Poolable {
public:
    using Factory =
        PooledFactory<ConstructionItemBeh, const models::DesignModel*, const models::DesignModel*>;

    Link<SceneNode> priceContainer{this, "priceContainer"};
    /// Says what the count of those built counts, beside it; shown only with a count. May be left empty.
    Link<SceneNode> limitCaption{this, "limitCaption"};

    void OnSpawned(const models::DesignModel* constructionModel, const models::DesignModel* recipeModel);
    void Refresh();
    void Select(const Value& sender) const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDespawned() override;

    void FillRecipeContainer();
    /// How many are built of the most allowed, or that none would fit.
    [[nodiscard]] std::string GetCaption() const;
    /// Whether the raft has a cell that would take the piece, turned some way.
    [[nodiscard]] bool HasRoom() const;
    void OnItemSelected(SelectableItemBeh& sender, bool isSelected);

    const models::ConstructionModel* _constructionModel = nullptr;
    const models::RecipeModel* _recipeModel = nullptr;
    Ref<DesignModelFactory1::Factory> _priceIconFactory;
    Ref<GameRaft> _gameRaft;
    Ref<ILocalizationManager> _localizer;
};

/// Gives the construction store its pool of entries, and of their prices, set to be read on their pale
/// entries.
class ConstructionWndInstaller final : public Installer {
public:
    Link<Template> entryTemplate{this, "entryTemplate"};
    Link<Template> priceTemplate{this, "priceTemplate"};
    int constructionIconPoolInitialSize = 5;

    void Install(Container& container) override;
};

} // namespace tide
