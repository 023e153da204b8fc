#pragma once

#include "game/core/ProductionStatus.h"
#include "game/ui/windows/items/GenericFactory1.h"
#include "game/ui/windows/items/ItemInfo.h"

namespace tide {

class BaseItem;
class ILocalizationManager;
class Image;
class ResearchFacade;
class SelectableItemBeh;
class Sprite;

enum class BlueprintStatus : int { NotActive = 0, Active = 1, CanClaim = 2 };

/// An entry of the research window, which describes what the research unlocks.
class IBlueprintItem : public IItemInfo {
public:
    [[nodiscard]] virtual const models::ResearchModel* GetResearchModel() const = 0;
    [[nodiscard]] virtual bool CanClaim() const = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    /// Selects it, as a tap would.
    virtual void Select() = 0;
    [[nodiscard]] BlueprintStatus GetStatus() const;
};

/// One blueprint in the list, faded until it is found and marked while it is being researched.
class BlueprintItemBeh final : public GenericFactory1<const models::ResearchModel*>, public IBlueprintItem {
public:
    using Factory = FactoryOf<BlueprintItemBeh>;

    Link<Sprite> inProgressNotifSprite{this, "inProgressNotifSprite"};
    Link<Sprite> canClaimNotifSprite{this, "canClaimNotifSprite"};
    /// Draws nothing while it has no sprite.
    Link<Image> notificator{this, "notificator"};

    void Refresh() override;
    /// Marks it as running, until the research is complete.
    void StartResearch();
    void SetViewState(ProductionStatus status);

    [[nodiscard]] const models::ResearchModel* GetResearchModel() const override { return _data; }
    [[nodiscard]] bool CanClaim() const override;
    [[nodiscard]] bool IsAvailable() const override;
    void Select() override;

    [[nodiscard]] const models::ItemModel* GetModel() const override;
    [[nodiscard]] int GetAmount() const override;
    [[nodiscard]] std::string GetDescription() const override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDespawned() override;
    void OnItemSelected(const Component& sender, bool isSelected);
    void OnComplete();

    Ref<SelectableItemBeh> _selectableItem;
    Ref<BaseItem> _baseItem;
    Ref<ILocalizationManager> _localizer;
    Ref<ResearchFacade> _research;
};

} // namespace tide
