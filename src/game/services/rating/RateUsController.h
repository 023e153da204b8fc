#pragma once

#include "engine/inject/Binding.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/models/ModelsFwd.h"

#include <string>

namespace tide {

class IslandsController;
class PlayerStatisticManager;
class Scene;
enum class LoadMode;
struct EnemyWasKilled;

/// Asks for a rating at moments of achievement: first for the first backpack, and then, unless the answer was
/// a high one, on reaching a new island and on killing a boss.
class RateUsController final : public Object, public IInitializable, public IDisposable {
public:
    static constexpr const char* GOT_FIRST_BACKPACK = "gotFirstBackpack";
    static constexpr int LOWEST_HIGH_RATING = 4;

    RateUsController(PlayerStatisticManager& playerStatisticManager, IslandsController& islandsController)
        : _playerStatisticManager(playerStatisticManager), _islandsController(islandsController) {}

    void Initialize() override;
    void Dispose() override;

    /// Opens the popup a second from now.
    static void Notify();

private:
    void OnItemPickedUp(const models::ItemModel* item, int count);
    void OnWindowClosed();
    void SubscribeIfNotRatedAfterFirsShow();
    void OnSceneLoaded(const Scene& scene, LoadMode mode);
    void OnEnemyWasKilled(const EnemyWasKilled& message);
    [[nodiscard]] bool WasVisitedBefore(const std::string& sceneName) const;

    PlayerStatisticManager& _playerStatisticManager;
    IslandsController& _islandsController;
    std::string _prevSceneName; ///< The last one loaded, not counting the splash screen.
    MessageToken _token;
};

} // namespace tide
