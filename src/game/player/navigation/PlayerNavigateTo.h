#pragma once

#include "engine/base/Value.h"
#include "game/core/GameBeh.h"
#include "game/core/processes/Delay.h"
#include "game/player/navigation/PlayerRemote.h"

namespace tide {

class PlayerInteractionMonitor;
class RotationBeh;

/// Walks the hero to something that the player has tapped, and acts on arrival.
class PlayerNavigateTo : public GameBeh {
public:
    /// Refused while the hero is busy or dead.
    bool MoveTo(const PlayerRemote::Goal& goal, Vec3 attractionPoint, bool updatePath = false,
                bool isToTheEnd = false);
    void RotateToTarget(Vec3 position, bool instant) const;

    void Stop() const { _playerRemote->Stop(); }
    void LockMover() const { _playerRemote->SetLocked(true); }
    void UnLockMover() const { _playerRemote->SetLocked(false); }

protected:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnSceneNodeWasPicked(const Value& picked) = 0;
    virtual void OnInteraction() = 0;
    [[nodiscard]] virtual bool IsTargetReachedPredicate() const = 0;

    /// Loot and constructions are both item data and both usable, so their layer tells them apart.
    [[nodiscard]] static bool IsFloatingLoot(const Value& picked);
    /// For a tap that needs no walk of its own.
    void EndOtherWalk() const;
    /// Whether any walk runs, on this behaviour's behalf or another's.
    [[nodiscard]] bool IsHeroWalking() const;
    /// Whether the running walk is on this behaviour's behalf.
    [[nodiscard]] bool IsWalking() const { return _isWalking; }

    Ref<PlayerInteractionMonitor> _monitor;
    Ref<Delay::Factory> _delayFactory;
    Ref<SceneNode> _playerNode;

private:
    void OnStop();

    Ref<PlayerRemote> _playerRemote;
    Ref<RotationBeh> _playerRotationBeh;
    bool _isWalking = false;
};

} // namespace tide
