/*
 * Turns the keys stored in a config asset into localized texts, and looks up the config of a stat.
 */
#include "game/ui/hud/statuses/ItemConfig.h"

#include "platform/backend/BackendLocalization.h"

#include <algorithm>

namespace tide {

std::string ItemConfig::GetLocalizedName() const {
    return BackendLocalization::Get(name);
}

std::string ItemConfig::GetDescription() const {
    return BackendLocalization::Get(description);
}

std::string PlayerStatusConfig::GetInfoText() const {
    return "<size=40>" + GetLocalizedName() + "</size>\n" + GetDescription();
}

ItemConfig* HeroStatType2ItemConfig::TryGetValue(HeroStatType type) const {
    // If a type has two rows, the first one wins.
    const auto row = std::ranges::find(list, type, &KeyVal::key);
    return row == list.end() ? nullptr : row->val.Get();
}

} // namespace tide
