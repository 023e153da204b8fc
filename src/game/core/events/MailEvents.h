#pragma once

#include "engine/base/Event.h"

namespace tide {

/// News of the mail box.
struct MailEvents {
    Event<int /*mailItemsCount*/> ItemsCountChanged;
};

namespace GlobalEvents {
MailEvents& Mail();
}

} // namespace tide
