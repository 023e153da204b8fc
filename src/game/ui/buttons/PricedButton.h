#pragma once

namespace tide {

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

    /// A tap takes what the button shows. The clock can step the price in the frame between the drawing and
    /// the tap; the view then shows the new price and takes nothing, and the next tap pays it.
    [[nodiscard]] bool IsPriceAsShown() const { return GetPrice() == shownPrice; }
};

} // namespace tide
