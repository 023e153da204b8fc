/*
 * Assembles the common ground of a playable scene and returns references to its nodes. It builds
 * the context's children, the sky and the two folders, then fills in the installer, adds the hero
 * and his controls, and finally chooses daylight or cave light.
 */
#include "content/scenes/GameplayScene.h"

#include "content/scenes/DayAndWeather.h"
#include "content/scenes/HeroControls.h"
#include "content/templates/ImportanceMarker.h"
#include "content/templates/hero/Hero.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/startup/RaftSceneManager.h"

namespace tide {

namespace {

Camera& AddCamera(SceneNode& parent) {
    Camera& camera = AddWorldCamera(parent.AddChild("MainCamera"));
    // Things on the preview layer are left out of the world's view.
    camera.cullingMask = ALL_LAYERS & ~MaskOfLayer(LayerMaskStruct::Preview);
    return camera;
}

} // namespace

GameplayScene AddGameplay(Scene& scene, SceneInstaller& installer, Overhead overhead) {
    SceneNode& context = installer.GetNode();
    // Members are initialised in the order of their declaration, so the nodes are added from top
    // to bottom.
    const GameplayScene gameplay{.scene = scene,
                                 .context = context,
                                 .managers = context.AddChild("Managers"),
                                 .camera = AddCamera(context),
                                 .seaAndSky = AddSeaAndSky(scene),
                                 .staticFolder = scene.AddRoot("Static"),
                                 .dynamicFolder = scene.AddRoot("Dynamic")};
    installer.gameplayCamera = gameplay.camera;
    installer.staticFolder = gameplay.staticFolder;
    installer.dynamicFolder = gameplay.dynamicFolder;

    gameplay.managers.AddComponent<RaftSceneManager>();
    // Both templates have to be registered before a scene is built, as they are looked up here by
    // name.
    installer.heroTemplate = Template::Get(HERO_TEMPLATE);
    installer.exclamationTemplate = Template::Get(IMPORTANCE_MARKER_TEMPLATE);
    AddHeroAndControls(gameplay);
    if (overhead == Overhead::Sky) {
        AddDayAndWeather(gameplay);
    } else {
        AddCaveLight(gameplay);
    }
    return gameplay;
}

} // namespace tide
