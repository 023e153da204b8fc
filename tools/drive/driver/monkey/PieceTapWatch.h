#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/Vector2i.h"
#include "game/data/models/story/StoryEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace tide {

class GameConstructionBeh;

/// Watches the taps on the world while a piece is chosen to be placed or moved, not a deck aboard, which
/// stays where it is, and no lesson runs: each sends the piece toward the spot tapped, or a warning says why
/// it stays, as for a spot too far from the raft. A tap on the piece itself, or on a cell that it stands on,
/// may leave it where it is.
class PieceTapWatch final : public Object {
public:
    PieceTapWatch();
    ~PieceTapWatch() override;
    PieceTapWatch(const PieceTapWatch&) = delete;
    PieceTapWatch& operator=(const PieceTapWatch&) = delete;

    /// After each frame: a tap that left the chosen piece as it was and said nothing.
    [[nodiscard]] std::optional<std::string> Check();

private:
    /// Where the chosen piece stood as a finger came down on the world beside it, and where that was.
    struct Touched {
        Vector2i cell;
        RotationType rotation{};
        Vec2 at{};
    };

    std::vector<MessageToken> _tokens;
    std::optional<Touched> _touched;
    const GameConstructionBeh* _chosenBefore = nullptr; ///< At the last frame; only compared.
    bool _isWarned = false;                             ///< Since the finger came down.
    bool _isWorldTapped = false; ///< Whether a finger has been lifted off the world since.
};

} // namespace tide
