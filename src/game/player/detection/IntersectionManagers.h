#pragma once

#include "game/core/processes/Delay.h"
#include "game/player/detection/IntersectionManagerBase.h"

namespace tide {

class IItemData;
class UpdateProcessHelper;

/// Announces the nearest object on the "Info" layer inside its trigger as `IntersectionDetected`.
class IntersectionManager final : public IntersectionManagerBase {
private:
    [[nodiscard]] bool Filter(const Contact& contact) const override;
    void OnCollision(const Contact& contact) override;
    void NotifyHandler(const Contact& contact) override;
};

/// A detector of floating loot, which answers `TakeLootRequested` with the closest piece that the hero sees.
class LootDetector : public IntersectionManagerBase {
public:
    Link<Validator> playerLineOfSightValidator{this, "playerLineOfSightValidator"};

protected:
    void OnEnable() override;
    virtual void OnLootGrabbed() = 0;

private:
    void SelectClosestLoot();
};

/// Publishes the loot that enters and leaves its trigger, or the hero's sight, as `DebrisStatusChanged`.
class DebrisCollisionManager final : public LootDetector {
private:
    void Construct(Container& container) override;
    void OnDisable() override;

    [[nodiscard]] bool Filter(const Contact& contact) const override;
    void OnCollision(const Contact& contact) override;
    void NotifyHandler(const Contact& contact) override;
    void OnLootGrabbed() override { RemoveNotActive(_collisions); }

    void OnLootEntered(const Contact& contact);
    void OnLootLeft(const Contact& contact);
    void CheckLineOfSight();

    Ref<Delay::Factory> _delay;
    std::shared_ptr<Delay> _currProcess;
};

/// Lists and outlines the loot in sight within the sphere on its node, several times a second.
class FloatingLootBigSphereCollisionManager final : public LootDetector {
public:
    /// After every refresh.
    Event<> CollisionsUpdated;

    /// Read once, without the node's scale.
    [[nodiscard]] float GetColliderRadius();

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool Filter(const Contact&) const override { return true; }
    void OnCollision(const Contact&) override {}
    void NotifyHandler(const Contact& contact) override;
    void OnLootGrabbed() override { Refresh(); }

    void Refresh();
    [[nodiscard]] bool IsVisibleLoot(SceneNode& node) const;

    std::shared_ptr<UpdateProcessHelper> _updater;
    float _radius = -1;
};

} // namespace tide
