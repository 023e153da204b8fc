#pragma once

#include "engine/base/Disposable.h"
#include "engine/inject/Binding.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <vector>

namespace tide {

class GameProfile;
class SceneNode;

/// Offers a changing few of the sea's random islands, each for a limited time, while the hero is on the raft.
/// What fell due while he was away on an island, an expiry or a generation, comes as soon as he stands on the
/// raft again.
class RandomIslandsManager final : public Object, public IInitializable, public IDisposable {
public:
    RandomIslandsManager(const UpdateProcessHelper::Factory& updateFactory, GameProfile& profile,
                         const models::GameConfig& config);

    void Initialize() override;
    void Dispose() override;

private:
    void OnVisitIsland();
    void OnGoingToRaft();
    void StartUpdate();
    void StopUpdate();
    /// So that the list is never shown empty for the seconds until the next periodic check.
    void OnHeroSpawned(SceneNode&);
    /// The offers of a sea that the raft has left are dropped unannounced.
    void ValidateLocation();
    void UpdateActiveRandomIslands();
    void UpdateRandomIslandsGeneration();
    [[nodiscard]] std::vector<const models::IslandModel*> FindCandidates() const;
    void AddNewIslandsFromList(int count, std::vector<const models::IslandModel*> candidates);

    const models::RandomIslands& _randomIslandsConfig;
    records::VisitedIslands& _visitedIslands;
    records::Location& _location;
    const models::LocationConfig* _currentLocation;
    std::shared_ptr<UpdateProcessHelper> _expiryUpdate;
    std::shared_ptr<UpdateProcessHelper> _generationUpdate;
    bool _isBackFromIsland = false; ///< On his way from an island, not yet caught up.
};

} // namespace tide
