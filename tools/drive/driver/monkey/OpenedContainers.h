#pragma once

#include "drive/driver/monkey/Census.h"

#include "game/data/records/RecordsFwd.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tide {

/// What the opened containers of the island in sight hold, each under its saved record: so that a relaunch
/// can be seen to leave what a chest or a body showed as it was.
class OpenedContainers {
public:
    /// Of the current scene, but for those that are never saved; so none on the raft.
    static OpenedContainers Look();

    /// Each container that is still open now but holds other than it did in `before`, as "chest_cave: 3 Gold
    /// more, 1 Rope fewer", and each that is shut again though its island's restock was not yet due. One that
    /// the restock shut again is not compared.
    [[nodiscard]] std::vector<std::string> DescribeChangesSince(const OpenedContainers& before) const;

private:
    struct Seen {
        std::string name;
        Census contents;
    };

    std::string _scene;
    /// The server time from which the island may restock on its next start; none while the visit began with a
    /// restock, as the island is stamped only when the hero leaves.
    std::optional<ServerSeconds> _restockFrom;
    std::map<int, Seen> _byRecord; ///< By the record's id within the island.
    std::set<int> _shut;           ///< The records of those that are closed.
};

} // namespace tide
