/*
 * Loads the shop's tabs and lots. A lot refers to its category as a separate model but carries its
 * badge, price, contents and bonus inside itself.
 */
#include "game/data/models/store/StoreItem.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void StoreCategory::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("name", name);
    fields.Read("icon", icon, NameKind::Icon);
    fields.Read("order", order);
    fields.Read("display", display);
    // A flag set, so one category can appear in several windows: Store 1 with Craft 2 gives 3. The
    // type of a StoreItem is instead a single layout.
    fields.Read("type", type);
}

void StoreBadge::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("visible", visible);
    fields.Read("color", color);
    fields.Read("text", text);
}

void StoreItem::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdCategory", category);
    fields.Read("type", type);
    fields.Read("name", name);
    fields.Read("description", description);
    fields.Read("price", price);
    fields.Read("icon", icon, NameKind::Icon);
    fields.Read("items", items);
    fields.Read("badge", badge);
    fields.Read("order", order);
    // Comes in addition to items: 100 of something there and 20 of it here give the buyer 120.
    fields.Read("bonus", bonus);
}

} // namespace tide::models
