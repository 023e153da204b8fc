#pragma once

#include "engine/base/Object.h"
#include "engine/base/Value.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/models/WindowType.h"

#include <optional>
#include <string>
#include <vector>

namespace tide {

struct ItemWasUsed;

/// Watches what using an item leaves behind, as a drink leaves its bottle. What finds no room is lost, and
/// where the item warns of that, the player is asked first, whichever button used it: a use that comes to
/// less of such a leftover than it yields, with no warning opened since the use before, has lost it
/// silently.
class LeftoversWatch final : public Object {
public:
    /// Follows the events of a new run, and forgets the last.
    void Follow();
    /// After each frame: what a use in it lost unwarned.
    [[nodiscard]] std::optional<std::string> FindLostUnwarned();

private:
    /// A leftover that a use in this frame should have brought.
    struct Leftover {
        const models::ItemModel* used = nullptr;
        const models::ItemModel* item = nullptr;
        int countBefore = 0; ///< Of the leftover, everywhere.
        int yield = 0;       ///< The least that the use gives.
    };

    void OnWindowOpening(WindowType type, const Value& setup);
    void OnItemUsed(const ItemWasUsed& message);

    bool _isWarned = false; ///< A leftover warning opened since the last use.
    std::vector<Leftover> _unwarned;
    MessageToken _usedToken;
};

} // namespace tide
