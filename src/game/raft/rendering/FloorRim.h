#pragma once

#include "engine/render/Sea.h"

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

    Ref<GameRaft> _gameRaft;
    bool _isShown = true;
};

} // namespace tide
