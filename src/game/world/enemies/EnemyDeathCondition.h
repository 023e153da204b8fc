#pragma once

#include "game/core/messages/MessageToken.h"
#include "game/world/objects/SceneObjectBeh.h"
#include "game/world/objects/SceneObjectRoles.h"

#include <vector>

namespace tide {

class EnemyLogic;
struct EnemyLootWasPickedUp;
struct EnemyWasKilled;

/// On the root of an island's enemy: follows it from life to death to an emptied body, and fills that body.
class EnemyDeathCondition final : public SceneObjectBeh, public IResourcesLootSceneObject {
public:
    static constexpr float LOADED_DEAD_DELAY_SECONDS = 0.5f;

    /// Gives a body without loot that of the enemy's installer. With `generate`, also rolls it.
    void InitLoot(bool generate);
    /// Makes the enemy dead at once, and has it show itself dead `LOADED_DEAD_DELAY_SECONDS` from now.
    void EnemyWasLoadedDead();
    /// Turns the outlines on or off.
    void OnCanInteract(bool canInteract) const;

    [[nodiscard]] std::vector<IInteractionComponent*> GetOutlines() const;
    /// Null once it is dead.
    [[nodiscard]] EnemyLogic* GetEnemyLogic() const { return _enemyLogic.Get(); }

    void StartObject() override;
    void Load() override;
    void OverrideLoot(assets::ResourcesLootConfig* newLoot) override;

private:
    void OnCreate() override { InitLoot(false); }
    void OnStart() override { StartObject(); }
    void OnDestroy() override;
    void OnEnemyWasKilled(const EnemyWasKilled& message);
    void AwaitLooting();
    void OnLootWasPickedUp(const EnemyLootWasPickedUp& message);

    MessageToken _token;
    MessageToken _tokenPickedUp;
    Ref<EnemyLogic> _enemyLogic;
};

} // namespace tide
