#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/data/models/ModelsFwd.h"

#include <vector>

namespace tide {

class FixedPosition;
class PlayerRadar;

/// Lists the players who are in the water, while it is enabled.
class PlayerInWaterTarget final : public Component {
public:
    [[nodiscard]] SceneNode* GetFirstTarget() const {
        return _playersInWater.empty() ? nullptr : _playersInWater.front().Get();
    }

private:
    void OnEnable() override;
    void OnDisable() override { _token.Dispose(); }
    void OnPlayerInWater(const PlayerInWater& message);

    MessageToken _token;
    std::vector<Ref<SceneNode>> _playersInWater;
};

/// Blinds the shark on its node for one attack period after each bite, which is the hero's time to get out.
class RadiusShrinker final : public Component {
public:
    Link<PlayerRadar> playerRadar{this, "playerRadar"};

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnemyDamagedPlayer(int damage, const models::EnemyConfig* config, Ref<SceneNode> enemyRoot);
    void RestoreRadar() const;

    const models::EnemyConfig* _enemyConfig = nullptr;
};

/// Lets a shark dip lower while anything on the default layer is near it.
class SharkBehaviour final : public Component {
public:
    static constexpr float DETECTOR_RADIUS = 3;
    static constexpr float DETECTOR_OFFSET = -0.72f; ///< Along its heading.
    static constexpr Vec3 SHARK_OFFSET{0, -1, 0};

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    bool _collided = false;
    Ref<FixedPosition> _fixedPosition;
};

} // namespace tide
