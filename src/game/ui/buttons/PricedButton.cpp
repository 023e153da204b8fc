#include "game/ui/buttons/PricedButton.h"

#include "game/ui/controls/MyButton.h"

#include <utility>

namespace tide {

void IPricedButton::WatchPresses(MyButton& button) {
    // The button lives within the view's own window, and goes with it.
    button.OnPointerDownEvent = {&button, [this](const PointerEvent&) { _pressedPrice = shownPrice; }};
}

bool IPricedButton::IsPriceAsShown() {
    const int price = GetPrice();
    const std::optional<int> pressed = std::exchange(_pressedPrice, std::nullopt);
    return price == shownPrice && pressed.value_or(price) == price;
}

} // namespace tide
