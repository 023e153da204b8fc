/*
 * Fills one item view on a map marker with the thing a trip calls for, or hides the view when
 * there is none.
 */
#include "game/world/map/MarkerPrices.h"

#include "game/data/models/items/Ingredient.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/ui/windows/items/BaseItem.h"

#include <string>

namespace tide {

void ShowRequiredItem(BaseItem& view, const models::ItemModel* construction,
                      const models::Ingredient* ingredient) {
    // An ingredient that names no item counts as none. A construction is shown without a number,
    // so the text is cleared of any earlier count.
    const models::ItemModel* payment = ingredient ? ingredient->item.Get() : nullptr;
    view.GetNode().SetActive(construction || payment);
    if (construction) {
        view.SetImage(ItemModelExtension::GetIconName(construction, 1));
        view.SetText({});
    } else if (payment) {
        view.SetImage(ItemModelExtension::GetIconName(payment, ingredient->count));
        view.SetText(std::to_string(ingredient->count));
    }
}

} // namespace tide
