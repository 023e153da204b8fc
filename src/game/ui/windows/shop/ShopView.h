#pragma once

#include "game/data/models/store/StoreEnums.h"
#include "game/ui/windows/shop/ShopLot.h"

#include <map>
#include <span>

namespace tide {

/// One of the two pages of the shop window.
class IShopView {
public:
    virtual ~IShopView() = default;

    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Lays the lots of a category out on shelves.
class ShopView final : public Component, public IShopView {
public:
    /// In reference pixels; a shelf stays shorter.
    static constexpr float MAX_SHELF_LENGTH = 1360;

    Link<SceneNode> lotsContainer{this, "lotsContainer"};
    Link<Template> shelfTemplate{this, "shelfTemplate"};

    void ShowLots(std::span<const models::StoreItem* const> lots);
    void Clear();

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void Show() override {}
    void Hide() override;

private:
    void Construct(Container& container) override;
    SceneNode& GetNewShelf();
    /// Null for a layout that has no pool.
    ShopLot* GetLotByType(const models::StoreItem* lot);

    std::map<StoreItemType, Ref<ShopLot::Factory>> _lotsDict;
    bool _isActive = false;
};

} // namespace tide
