#pragma once

#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <string>

namespace tide {

/// The storage window's set-up for an inventory that belongs to no construction.
struct PlainStorageInfo {
    std::string name; ///< A localisation key.
    std::shared_ptr<records::Inventory> inventory;
};

} // namespace tide
