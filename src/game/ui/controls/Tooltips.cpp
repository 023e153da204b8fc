/*
 * Looks the key up at each call and stores no result.
 */
#include "game/ui/controls/Tooltips.h"

#include "platform/backend/BackendLocalization.h"

namespace tide {

std::string CustomTooltip::GetText() const {
    return BackendLocalization::Get(text);
}

} // namespace tide
