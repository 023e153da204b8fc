/*
 * Looks up translations by key in the backend's localization.
 */
#include "game/ui/localization/BexelNetLocalization.h"

#include "engine/base/EnumNames.h"
#include "game/data/models/raft/RaftEnums.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

std::string BexelNetLocalization::GetText(std::string_view key) const {
    return BackendLocalization::Get(key);
}

// The enumerator's name is part of the key, so renaming one changes the key that is looked up.
std::string BexelNetLocalization::GetRecipeName(RecipeType type) const {
    return GetText("RecipeType_" + EnumName(type));
}

} // namespace tide
