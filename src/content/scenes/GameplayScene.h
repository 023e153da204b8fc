#pragma once

#include "content/scenes/SeaAndSky.h"
#include "engine/scene/Scenes.h"
#include "game/startup/SceneInstallers.h"

namespace tide {

/// The nodes that every gameplay scene has, for the raft or an island to build on.
struct GameplayScene {
    Scene& scene;
    SceneNode& context;  ///< Carries the installer. The camera and the managers are below it.
    SceneNode& managers; ///< For components that have no place in the world.
    Camera& camera;
    SeaAndSky seaAndSky;
    SceneNode& staticFolder;  ///< What stays where it is.
    SceneNode& dynamicFolder; ///< What is spawned and moves.
};

/// Gives a new scene its context, with an installer of the given class.
template <class SomeInstaller> SomeInstaller& AddSceneContext(Scene& scene) {
    SceneNode& context = scene.AddRoot("SceneContext");
    context.AddComponent<Context>(ContextScope::Scene);
    return context.AddComponent<SomeInstaller>();
}

/// What is over the scene: the open sky, whose light follows the day and the weather, or the rock of a cave,
/// which has its own light whatever the hour.
enum class Overhead { Sky, Rock };

/// Adds what the raft and the islands share: the camera, the sea and sky, and the hero's spawner and input.
GameplayScene AddGameplay(Scene& scene, SceneInstaller& installer, Overhead overhead = Overhead::Sky);

} // namespace tide
