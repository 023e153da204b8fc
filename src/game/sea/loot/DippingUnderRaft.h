#pragma once

#include "engine/scene/Component.h"

namespace tide {

class GameRaft;

/// While enabled, presses a floating thing's model under the water wherever the raft is in its way.
class DippingUnderRaft final : public Component {
public:
    Link<SceneNode> body{this, "body"};

private:
    void Construct(Container& container) override;
    void OnUpdate() override;
    void OnDisable() override { SetDepth(0); }

    [[nodiscard]] bool TouchesRaft() const;
    void SetDepth(float depth);

    Ref<GameRaft> _gameRaft;
    float _depth = 0;
};

} // namespace tide
