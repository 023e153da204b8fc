#include "game/world/travel/RandomIslandsManager.h"

#include "engine/base/Random.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/Islands.h"
#include "game/data/records/World.h"
#include "game/data/rules/world/TravelExtensions.h"
#include "platform/backend/Backend.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float EXPIRY_CHECK_SECONDS = 1;
constexpr float GENERATION_CHECK_SECONDS = 5;

ServerSeconds After(ServerSeconds time, std::int64_t seconds) {
    return time + static_cast<ServerSeconds>(std::max<std::int64_t>(seconds, 0));
}

} // namespace

RandomIslandsManager::RandomIslandsManager(const UpdateProcessHelper::Factory& updateFactory,
                                           GameProfile& profile, const models::GameConfig& config)
    : _randomIslandsConfig(config.randomIslands), _visitedIslands(profile.GetVisitedIslands()),
      _location(profile.GetLocation()), _currentLocation(_location.GetCurrentLocation()),
      _expiryUpdate(updateFactory.Create()), _generationUpdate(updateFactory.Create()) {
    _visitedIslands.GetAvailableRandomIslands().RemoveAll(
        [](const auto& offer) { return !offer.GetIsland(); });
}

void RandomIslandsManager::Initialize() {
    if (!_visitedIslands.GetScenario().IsEmpty() && !_visitedIslands.GetCurrentIsland()) {
        StartUpdate();
    }
    GlobalEvents::Islands().VisitIsland.Add({this, &RandomIslandsManager::OnVisitIsland});
    GlobalEvents::Islands().GoingToRaft.Add({this, &RandomIslandsManager::OnGoingToRaft});
    GlobalEvents::Hero().PlayerWasSpawned.Add({this, &RandomIslandsManager::OnHeroSpawned});
}

void RandomIslandsManager::Dispose() {
    StopUpdate();
    GlobalEvents::Islands().VisitIsland.Remove({this, &RandomIslandsManager::OnVisitIsland});
    GlobalEvents::Islands().GoingToRaft.Remove({this, &RandomIslandsManager::OnGoingToRaft});
    GlobalEvents::Hero().PlayerWasSpawned.Remove({this, &RandomIslandsManager::OnHeroSpawned});
}

void RandomIslandsManager::StartUpdate() {
    _expiryUpdate->Start({this, &RandomIslandsManager::UpdateActiveRandomIslands}, ProcessFlag::MainGameplay,
                         {}, EXPIRY_CHECK_SECONDS);
    _generationUpdate->Start({this, &RandomIslandsManager::UpdateRandomIslandsGeneration},
                             ProcessFlag::MainGameplay, {}, GENERATION_CHECK_SECONDS);
}

void RandomIslandsManager::StopUpdate() {
    _expiryUpdate->Stop();
    _generationUpdate->Stop();
}

void RandomIslandsManager::OnVisitIsland() {
    _isBackFromIsland = false;
    StopUpdate();
}

void RandomIslandsManager::OnGoingToRaft() {
    _isBackFromIsland = true;
    StartUpdate();
}

void RandomIslandsManager::OnHeroSpawned(SceneNode&) {
    if (std::exchange(_isBackFromIsland, false)) {
        UpdateActiveRandomIslands();
        UpdateRandomIslandsGeneration();
    }
}

void RandomIslandsManager::ValidateLocation() {
    if (_currentLocation != _location.GetCurrentLocation()) {
        _currentLocation = _location.GetCurrentLocation();
        _visitedIslands.GetAvailableRandomIslands().Clear();
    }
}

void RandomIslandsManager::UpdateActiveRandomIslands() {
    ValidateLocation();
    auto& offers = _visitedIslands.GetAvailableRandomIslands();
    const auto present = offers.ToVector();
    for (auto offer = present.rbegin(); offer != present.rend(); ++offer) {
        if ((*offer)->GetEndTime() <= Backend::GetServerTime()) {
            GlobalEvents::Islands().RandomIslandDisappeared.Invoke(*offer);
            offers.Remove(*offer);
        }
    }
}

void RandomIslandsManager::UpdateRandomIslandsGeneration() {
    ValidateLocation();
    const ServerSeconds now = Backend::GetServerTime();
    if (now < _visitedIslands.GetNextIslandsGeneration() || !_currentLocation) {
        return;
    }
    _visitedIslands.SetNextIslandsGeneration(After(now, _randomIslandsConfig.refresh.GetRandom()));
    const int room = _randomIslandsConfig.maxCount - _visitedIslands.GetAvailableRandomIslands().GetCount();
    AddNewIslandsFromList(std::min(_randomIslandsConfig.addCount.GetRandom(), room), FindCandidates());
}

std::vector<const models::IslandModel*> RandomIslandsManager::FindCandidates() const {
    std::vector<const models::IslandModel*> candidates = _currentLocation->randomIslands.GetExisting();
    for (const auto& offer : _visitedIslands.GetAvailableRandomIslands()) {
        std::erase(candidates, offer->GetIsland());
    }
    return candidates;
}

void RandomIslandsManager::AddNewIslandsFromList(int count,
                                                 std::vector<const models::IslandModel*> candidates) {
    const ServerSeconds now = Backend::GetServerTime();
    for (; count > 0 && !candidates.empty(); --count) {
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        const std::int64_t energy = IslandModelExtension::GetEnergyPrice(**pick);
        const auto offer = records::RandomIslandInfo::Instantiate();
        offer->SetIsland(*pick);
        offer->SetEndTime(After(now, energy * _randomIslandsConfig.lifeTime.GetRandom()));
        candidates.erase(pick);

        _visitedIslands.GetAvailableRandomIslands().Add(offer);
        GlobalEvents::Islands().NewRandomIslandAppeared.Invoke(offer);
    }
}

} // namespace tide
