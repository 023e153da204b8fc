#pragma once

#include "engine/inject/Context.h"
#include "engine/scene/Template.h"

namespace tide {

/// Binds the pools of the shop window's tabs, lots, items and mail.
class ShopWndInstaller final : public Installer {
public:
    // The identifiers of the three pools of lots.
    static constexpr const char* SmallLot = "SmallLot";
    static constexpr const char* BigLot = "BigLot";
    static constexpr const char* BigLotWithIcons = "BigLotWithIcons";

    Link<Template> categoryTemplate{this, "categoryTemplate"};
    Link<Template> itemTemplate{this, "itemTemplate"};
    Link<Template> smallLotTemplate{this, "smallLotTemplate"};
    Link<Template> bigLotTemplate{this, "bigLotTemplate"};
    Link<Template> bigLotWithIconsTemplate{this, "bigLotWithIconsTemplate"};
    Link<Template> mailEntryTemplate{this, "mailEntryTemplate"};

    void Install(Container& container) override;
};

/// Binds the pools of the single-product window.
class PurchaseProductWndInstaller final : public Installer {
public:
    Link<Template> itemTemplate{this, "itemTemplate"};
    Link<Template> bigLotWithIconsTemplate{this, "bigLotWithIconsTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
