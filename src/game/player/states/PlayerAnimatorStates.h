#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/base/Ref.h"

#include <string_view>

namespace tide {

class AnimatorHolder;
class PlayerInteractionMonitor;

/// A behaviour on a state of the hero's animator, which serves one of its layers.
class PlayerAnimatorStateBase : public AnimatorStateBehaviour {
protected:
    [[nodiscard]] virtual std::string_view GetLayerName() const = 0;
    [[nodiscard]] int GetCurrLayerIndex(const Animator& animator) const;

    // Both are null until they can be found.
    [[nodiscard]] PlayerInteractionMonitor* GetMonitor();
    [[nodiscard]] AnimatorHolder* GetAnimatorHolder();

private:
    Ref<PlayerInteractionMonitor> _monitor;
    Ref<AnimatorHolder> _animatorHolder;
};

/// Shows the "Fishing" layer exactly while the hero fishes.
class PlayerFishingBehaviour final : public PlayerAnimatorStateBase {
public:
    void OnStateUpdate(Animator& animator, int layerIndex) override;

private:
    [[nodiscard]] std::string_view GetLayerName() const override { return "Fishing"; }
};

/// Picks the next idle animation as one ends, and calls them off while the hero is busy.
class PlayerCinematicBeh final : public PlayerAnimatorStateBase {
public:
    void OnStateExit(Animator& animator, int layerIndex) override;

private:
    [[nodiscard]] std::string_view GetLayerName() const override { return "Cinematic"; }
    [[nodiscard]] bool ShouldStop(const Animator& animator);
};

} // namespace tide
