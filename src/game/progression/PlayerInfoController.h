#pragma once

#include "engine/base/Event.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <vector>

namespace tide {

class GameProfile;
class SceneNode;
class SceneObjectBeh;

/// Turns what the player does into experience.
class PlayerInfoController final : public Object {
public:
    /// Subscribes at once.
    explicit PlayerInfoController(GameProfile& profile);

    void Subscribe();
    void Unsubscribe();

private:
    /// Calls `visit` with each event that earns experience and with its handler.
    template <class Visit> void ForEachSource(Visit visit);
    void Add(int experience);

    void OnQuestWasClaimed(const std::shared_ptr<records::QuestData>& quest, bool autoClaim);
    void OnEnemyWasKilled(const models::EnemyConfig* enemy, Ref<SceneNode> controller);
    void OnObjectInteraction(SceneObjectBeh& object, const std::string& systemName, SceneObjectState state);
    void OnFishingComplete(bool success);
    void OnLootWasGrabbedByHook(const std::vector<Ref<SceneNode>>& haul);
    void OnLootWasGrabbedByHand();

    records::PlayerInfo& _playerInfo;
    const models::PlayerConfig& _config;
};

} // namespace tide
