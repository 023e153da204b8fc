#pragma once

#include "content/templates/hero/Hero.h"
#include "game/sea/enemies/EnemyInstaller.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"

namespace tide {

class ChestSceneObject;
class StateMachineBeh;

/// What all enemies' templates have in common, while one is being built.
struct EnemyRig {
    /// The measures of a kind's body.
    struct Build {
        float radius = 0.5f; ///< Of what blocks the way. At most 0.7, or it cannot get near enough to strike.
        float height = 1;
        float reach = 1;  ///< Of what can be tapped, and searched once it is dead.
        float circle = 1; ///< Scales the selection circle.
        Vec3 middle{};    ///< Of the figure, on the ground or the water.
        float top = 1;    ///< The figure's highest point over its middle, which the importance mark clears.
        /// The part of the figure that the mark over its remains stands over; the whole figure if empty.
        std::string markOver;
    };

    /// The root already has the installer.
    EnemyRig(SceneNode& root, const Build& build);

    SceneNode& root;
    Build build;
    AnimatorHolder& animator;
    PlayerRadar& radar;
    EnemyLogic& logic;
    StateMachineBeh& machine;
    SceneNode& aggro; ///< Active while it is after the hero.

    [[nodiscard]] State& AddState(std::string name) const;
    /// Entering the state begins or ends the hunt.
    void SetAggro(State& state, bool isHunting) const;
    void ShowAs(State& state, const char* flag) const;
    void PlayOnEnter(State& state, const char* trigger) const;

    /// A state that strikes once at the hero, and then goes on to `next`.
    State& AddMelee(State& next) const;

    /// The states after death.
    struct Remains {
        State& dead;             ///< The body lies there to be searched.
        State& gone;             ///< It has been emptied, and sinks out of sight.
        ChestSceneObject& chest; ///< What it holds.
    };
    /// Death ends any state.
    /// Remains that lie on the ground are searched from beside any part of the body as it lies; a body that
    /// floats, from round its middle, where a swimmer's tap leads him.
    Remains AddRemains(const char* breakInConfig, bool liesOnTheGround = true) const;
};

/// Calls a behaviour's starting method whenever the state that it sits on is entered.
template <class Behaviour, class Start> void StartOnEnter(Behaviour& behaviour, Start start) {
    behaviour.template GetComponent<State>()->enterEvent.Add({&behaviour, start});
}

} // namespace tide
