#include "content/scenes/MainScenes.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "game/startup/GameLoader.h"
#include "game/startup/WinSplash.h"

namespace tide {

void BuildStartScene(Scene& scene) {
    scene.AddRoot("GameLoader").AddComponent<GameLoader>();
}

void BuildSplashScene(Scene& scene) {
    SceneNode& root = scene.AddRoot("Splash");
    root.AddComponent<Canvas>().sortingOrder = 1000;
    auto& splash = root.AddComponent<WinSplash>();
    splash.canvasGroup = root.AddComponent<CanvasGroup>();
    splash.progressImage = root.AddChild("Progress").AddComponent<Image>();
    splash.versionText = root.AddChild("Version").AddComponent<Text>();
}

} // namespace tide
