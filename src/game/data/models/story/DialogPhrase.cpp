/*
 * Loads dialog phrases and their conditions. DialogPhraseCondition builds directly on DesignModel,
 * apart from the BaseCondition family, and picks its kind by a type field instead of by a
 * subclass.
 */
#include "game/data/models/story/DialogPhrase.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void DialogPhraseCondition::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // BaseCondition reads positive where this reads negative, so condition data cannot be copied
    // between the two unchanged.
    fields.Read("negative", negative);
    fields.Read("intValue", intValue);
    fields.Read("type", type);
    fields.Read("stringValue", stringValue);
}

void DialogPhrase::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("name", name);
    fields.Read("conditions", conditions);
    fields.Read("anyCondition", anyCondition);
    fields.Read("forced", forced);
    fields.Read("priority", priority);
    // Read with NameKind::Text, unlike name above, which is read as a plain value.
    fields.Read("text", text, NameKind::Text);
    fields.Read("cooldown", cooldown);
    fields.Read("category", category);
    fields.Read("skipChance", skipChance);
}

} // namespace tide::models
