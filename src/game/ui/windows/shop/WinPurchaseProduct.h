#pragma once

#include "game/ui/WinBase.h"
#include "game/ui/windows/shop/ShopLot.h"

namespace tide {

/// A single lot, which closes when it is bought. Its set-up is the `StoreItem`.
class WinPurchaseProduct final : public WinBase {
public:
    Link<SceneNode> container{this, "container"};

    bool ShowWindow(const Value& setup) override;
    void UpdateItem(const models::StoreItem& lot);

private:
    void Construct(Container& services) override;

    Ref<ShopLot::Factory> _bigLotWithIconsLotFactory;
};

} // namespace tide
