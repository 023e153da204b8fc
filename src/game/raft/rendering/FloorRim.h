#pragma once

#include "engine/render/Sea.h"

namespace tide {

class GameRaft;

/// Switches off the parts of a floor that show only at the raft's edge while other floors lie all round it.
/// They are a quarter of a large raft's triangles. The sea under such a floor is left out as well.
class FloorRim final : public Component {
public:
    std::vector<Ref<Component>> parts;
    Link<SeaLid> lid{this, "lid"};

private:
    void Construct(Container& container) override;
    void OnLateUpdate() override;
    [[nodiscard]] bool IsSurrounded() const;

    Ref<GameRaft> _gameRaft;
    bool _isShown = true;
};

} // namespace tide
