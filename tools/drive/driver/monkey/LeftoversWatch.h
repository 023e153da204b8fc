#pragma once

#include "engine/base/Object.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/models/ModelsFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace tide {

struct ItemWasUsed;

/// Watches what using an item leaves behind, as a drink leaves its bottle and a tin its scrap. It comes to
/// the hero, or to the mail box where it finds no room, whichever button used the item and wherever he is: a
/// use that comes to less of it than it yields has lost it.
class LeftoversWatch final : public Object {
public:
    /// Follows the events of a new run, and forgets the last.
    void Follow();
    /// After each frame: what a use in it lost.
    [[nodiscard]] std::optional<std::string> FindLost();

private:
    /// A leftover that a use in this frame should have brought.
    struct Leftover {
        const models::ItemModel* used = nullptr;
        const models::ItemModel* item = nullptr;
        int countBefore = 0; ///< Of the leftover, everywhere.
        int yield = 0;       ///< The least that the use gives.
    };

    void OnItemUsed(const ItemWasUsed& message);

    std::vector<Leftover> _awaited;
    MessageToken _usedToken;
};

} // namespace tide
