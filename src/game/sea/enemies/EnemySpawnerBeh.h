#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/CombatMessages.h"

#include <vector>

namespace tide {

/// Brings out the enemies of the current sea, and another some time after each has been killed.
class EnemySpawnerBeh final : public Component {
private:
    struct ActiveShark {
        Ref<SceneNode> root;
        const models::EnemyWithCondition* entry = nullptr;
    };

    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;

    void InstantiateShark(const models::EnemyWithCondition& entry);
    void OnEnemyWasKilled(const EnemyWasKilled& message);
    Routine Respawn(const models::EnemyWithCondition* entry);
    void SetEnemiesActive(bool isActive);

    Ref<Container> _container;
    const models::LocationConfig* _locationConfig = nullptr;
    std::vector<ActiveShark> _activeSharks;
    MessageToken _token;
    bool _isEnemiesActive = true;
};

} // namespace tide
