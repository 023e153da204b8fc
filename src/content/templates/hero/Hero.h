#pragma once

#include "game/core/toolkit/states/State.h"
#include "game/player/detection/IntersectionManagers.h"

#include <string>

namespace tide {

class AnimatorHolder;
class PlayerInstaller;
class SphereCollider;

inline constexpr const char* HERO_TEMPLATE = "Hero";
/// Of his collider, and of the way that paths keep from walls for him. As wide as his drawn body, arms and
/// armour: a narrower collider let him into gaps between stations that his arms then stood within.
inline constexpr float HERO_BODY_RADIUS = 0.45f;

/// The names of the hero's shared assets.
namespace hero_asset {
inline constexpr const char* LINE_OF_SIGHT = "HeroLineOfSight";
inline constexpr const char* LOOT_NEAR_CHANNEL = "LootNearChannel";
inline constexpr const char* TAKE_BY_HAND = "TakeLootByHand";
} // namespace hero_asset

/// The hero's template while it is being built, for his looks and skills to add themselves to.
struct HeroRig {
    SceneNode& root;      ///< At his feet. Carries the character controller.
    SceneNode& rightHand; ///< For what he holds apart from his outfit: the hook and its rope.
    PlayerInstaller& installer;
    AnimatorHolder& animatorHolder;
    SceneNode& states; ///< The state machine, with a child for each state.
    State& walk;
    State& water;

    /// A new state that nothing leads to yet. Only death interrupts it.
    [[nodiscard]] State& AddState(std::string name) const;
    /// Holds a flag of the animator up for as long as the state lasts.
    void ShowAs(State& state, const std::string& flag) const { ShowAs(state.GetNode(), flag); }
    /// The same, for as long as the node is active.
    void ShowAs(SceneNode& node, const std::string& flag) const;
    /// A sphere about the hero that meets floating loot, for a `LootDetector` to be added to.
    [[nodiscard]] SceneNode& AddLootSphere(std::string name, int layer, float radius) const;

    template <class Detector> Detector& AddLootDetector(std::string name, int layer, float radius) const {
        auto& detector = AddLootSphere(std::move(name), layer, radius).template AddComponent<Detector>();
        detector.rootTransform = root;
        detector.playerLineOfSightValidator = Assets::Get<Validator>(hero_asset::LINE_OF_SIGHT);
        return detector;
    }
};

/// Leads from one state to another by a new condition on the first. Transitions are tried in the order added.
template <class Condition, class... Args> Condition& AddTransition(State& from, State& to, Args... args) {
    auto& condition = from.GetNode().AddComponent<Condition>(args...);
    from.transitions.push_back({to, {condition}});
    return condition;
}

void RegisterHero();

} // namespace tide
