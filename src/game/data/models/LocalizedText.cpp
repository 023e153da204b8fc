/*
 * Translates a key through the backend, skipping the lookup when it is empty.
 */
#include "game/data/models/LocalizedText.h"

#include "platform/backend/BackendLocalization.h"

namespace tide {

std::string LocalizedText::GetValue() const {
    return HasValue() ? BackendLocalization::Get(_key) : _key;
}

} // namespace tide
