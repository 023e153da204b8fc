#pragma once

#include "engine/base/Disposable.h"
#include "engine/inject/Binding.h"
#include "game/core/messages/MessageToken.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/models/ModelsFwd.h"

#include <optional>

namespace tide {

class GameProfile;
class InventoryController;
struct ItemWasTaken;

/// Refills the hero's energy: while the game runs, and for the time it spent in the background or closed.
class RestorableResourcesManager final : public Object, public IInitializable, public IDisposable {
public:
    RestorableResourcesManager(const UpdateProcessHelper::Factory& updateFactory, GameProfile& gameProfile,
                               InventoryController& inventoryController, const models::GameConfig& config);

    void Initialize() override;
    void Dispose() override;

    /// Regenerates for `dt` seconds. What does not fit is dropped.
    void UpdateResource(float dt);
    /// Earns the energy of the time since the saved stamp; the next tick adds it.
    void UpdateOfflineResource();
    /// Seconds until the next whole unit; -1 while the energy is full.
    [[nodiscard]] float GetTimeTilTheNextRecover() const;

private:
    [[nodiscard]] float GetRestoreSpeed() const;
    void OnItemWasTaken(const ItemWasTaken& taken);
    void OnAppPaused(bool paused);

    std::shared_ptr<UpdateProcessHelper> _update;
    InventoryController& _inventoryController;
    const models::GeneralSettings& _generalSettings;
    GameProfile& _gameProfile;
    float _accumulatedEnergy = 0; ///< Earned but not yet added.
    bool _energyIsFull = false;
    std::vector<MessageToken> _tokens;
    std::optional<double> _pauseTime; ///< By the device's clock, while the application is paused.
};

} // namespace tide
