#pragma once

#include "game/core/toolkit/states/State.h"
#include "game/player/PlayerInteractionMonitor.h"

namespace tide {

/// Guards a transition of the hero by a question to the monitor; this one asks whether he can interact.
class InteractionCondition : public StateTransitionCondition {
public:
    explicit InteractionCondition(bool expected = true) : shouldBe(expected) {}

    /// The answer that meets the condition.
    bool shouldBe;

    [[nodiscard]] bool IsMet() override { return Ask(*_monitor) == shouldBe; }

protected:
    void Construct(Container& container) override;
    [[nodiscard]] virtual bool Ask(const PlayerInteractionMonitor& monitor) const {
        return monitor.CanInteract();
    }

private:
    Ref<PlayerInteractionMonitor> _monitor;
};

/// A condition that is one query of the monitor.
template <bool (PlayerInteractionMonitor::*Query)() const, bool ExpectedByDefault = true>
class MonitorCondition final : public InteractionCondition {
public:
    explicit MonitorCondition(bool expected = ExpectedByDefault) : InteractionCondition(expected) {}

private:
    [[nodiscard]] bool Ask(const PlayerInteractionMonitor& monitor) const override {
        return (monitor.*Query)();
    }
};

using CanFishingCondition = MonitorCondition<&PlayerInteractionMonitor::CanFishing>;
using CanTakeLootCondition = MonitorCondition<&PlayerInteractionMonitor::CanTakeLoot>;
using HookCondition = MonitorCondition<&PlayerInteractionMonitor::CanHook>;
using IsFishingCondition = MonitorCondition<&PlayerInteractionMonitor::IsFishingInProgress>;
using OnIslandCondition = MonitorCondition<&PlayerInteractionMonitor::IsOnIsland>;
using PlayerOnIslandCondition = OnIslandCondition;
using PlayerInWaterCondition = MonitorCondition<&PlayerInteractionMonitor::IsPlayerInWater>;
using StartChoppingCondition = MonitorCondition<&PlayerInteractionMonitor::IsChoppingInProgress>;
using StartDiggingCondition = MonitorCondition<&PlayerInteractionMonitor::IsDiggingInProgress>;
using StartHummeringCondition = MonitorCondition<&PlayerInteractionMonitor::IsHummeringInProgress>;
using StartMathettingCondition = MonitorCondition<&PlayerInteractionMonitor::IsMachettingInProgress>;
using StartMiningCondition = MonitorCondition<&PlayerInteractionMonitor::IsMiningInProgress>;
using StartFishingCondition = MonitorCondition<&PlayerInteractionMonitor::IsFishingInProgress, false>;
using StartHookingCondition = MonitorCondition<&PlayerInteractionMonitor::IsHookingInProgress, false>;

/// An enemy is in focus, and either attacks or has nothing near to compete with it.
class AttackCondition final : public InteractionCondition {
public:
    using InteractionCondition::InteractionCondition;

private:
    [[nodiscard]] bool Ask(const PlayerInteractionMonitor& monitor) const override;
};

/// There is an object to use, and the hero is free to.
class CanInteractCondition final : public InteractionCondition {
public:
    using InteractionCondition::InteractionCondition;

private:
    [[nodiscard]] bool Ask(const PlayerInteractionMonitor& monitor) const override;
};

/// The hero is out of the water.
class ObjectOnRaftCondition final : public InteractionCondition {
public:
    explicit ObjectOnRaftCondition(bool expected = false) : InteractionCondition(expected) {}

private:
    [[nodiscard]] bool Ask(const PlayerInteractionMonitor& monitor) const override;
};

} // namespace tide
