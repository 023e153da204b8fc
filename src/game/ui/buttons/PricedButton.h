#pragma once

#include <optional>

namespace tide {

class MyButton;
class Text;

/// A view with a button whose gold price changes while it is shown: a skip, or a refill of energy. The button
/// says what a tap on it takes at that moment.
class IPricedButton {
public:
    virtual ~IPricedButton() = default;

    /// The label that shows the price, or null while the button is not offered.
    [[nodiscard]] virtual const Text* GetPriceText() const = 0;
    /// The gold that a tap takes now; 0 while it is free.
    [[nodiscard]] virtual int GetPrice() const = 0;

protected:
    /// The price that the button shows; the view notes it each time it writes it.
    int shownPrice = -1;

    /// Notes the price read as a finger comes down on the button, for the tap that its lift makes. The view
    /// calls it once, for the button that pays.
    void WatchPresses(MyButton& button);
    /// A tap takes what the button showed as the finger came down on it. The clock can step the price in the
    /// frame between the drawing and the tap, or under the finger while it rests there; the view then shows
    /// the new price and takes nothing, and the next tap pays it. Asked once for each tap.
    [[nodiscard]] bool IsPriceAsShown();

private:
    std::optional<int> _pressedPrice;
};

} // namespace tide
