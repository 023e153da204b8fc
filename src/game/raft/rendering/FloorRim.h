#pragma once

#include "engine/render/Sea.h"
#include "game/data/Vector2i.h"

#include <optional>

namespace tide {

class GameRaft;

/// Switches off the parts of a floor that show only at the raft's edge while other floors lie all round it.
/// They are a quarter of a large raft's triangles. The sea under such a floor is left out as well.
class FloorRim final : public Component {
public:
    std::vector<Ref<Component>> parts;
    /// Each shows only while no floor lies next to this one on the side that its node's forward axis faces.
    std::vector<Ref<Component>> sides;
    Link<SeaLid> lid{this, "lid"};

private:
    void Construct(Container& container) override;
    void OnLateUpdate() override;
    [[nodiscard]] bool IsSurrounded() const;
    void ShowOpenSides();
    /// Again whenever the floor moves.
    void FindSideCells();

    Ref<GameRaft> _gameRaft;
    bool _isShown = true;
    std::optional<std::uint32_t> _poseVersion; ///< Of the node, when the side cells were found.
    /// The cell beyond each of `sides`, and whether it was open when last asked.
    struct Beyond {
        Vector2i cell;
        bool isOpen = true;
    };
    std::vector<Beyond> _beyond;
};

} // namespace tide
