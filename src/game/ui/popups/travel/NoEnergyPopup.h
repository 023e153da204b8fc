#pragma once

#include "game/ui/WinBase.h"
#include "game/ui/buttons/PricedButton.h"

namespace tide {

class InventoryController;
class MyButton;
class Text;

/// Offers energy for gold or for an advertisement, the latter only while energy is below its maximum. After a
/// purchase, a set-up that is an `IClickable` is clicked again.
class NoEnergyPopup final : public WinBase, public IPricedButton {
public:
    Link<MyButton> buttonBuy{this, "buttonBuy"};
    Link<MyButton> buttonWatchAd{this, "buttonWatchAd"};
    Link<Text> buttonBuyText{this, "buttonBuyText"};
    Link<Text> buttonWatchAdText{this, "buttonWatchAdText"};

    bool ShowWindow(const Value& setup) override;

    /// The gold for a full refill, which falls as energy comes back.
    [[nodiscard]] const Text* GetPriceText() const override;
    [[nodiscard]] int GetPrice() const override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The refill's price, and whether an advertisement would add anything.
    void ShowOffers();
    void Buy(const Value& setup);
    void WatchAd();
    void OnAdWatched();

    Ref<InventoryController> _inventoryController;
    int _energyForAdVal = 0;
};

} // namespace tide
