#include "content/scenes/MainScenes.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "game/core/InjectHelper.h"
#include "game/core/pausing/PauseListener.h"
#include "game/startup/GuiInstallers.h"
#include "game/ui/GUIManager.h"
#include "game/ui/localization/FontsHolder.h"

namespace tide {

namespace {

/// Screen canvases need no camera to be drawn, so this one only answers questions about screen points.
Camera& AddInterfaceCamera(SceneNode& parent) {
    auto& camera = parent.AddChild("UICamera", {0, 0, -100}).AddComponent<Camera>();
    camera.isOrthographic = true;
    camera.orthographicSize = Canvas::REFERENCE_SIZE.y / 2;
    camera.SetEnabled(false);
    return camera;
}

void AddFonts(SceneNode& node) {
    Font* bold = Font::Get(Font::BOLD);
    node.AddComponent<FontsHolder>().fonts = {{"en", bold}, {"es", bold}};
}

} // namespace

void BuildGuiScene(Scene& scene) {
    SceneNode& kept = scene.AddRoot("GuiContext");
    kept.AddComponent<Context>(ContextScope::Kept);
    auto& shared = kept.AddComponent<GuiInstaller>();
    kept.AddComponent<InjectHelper>();
    kept.AddComponent<PauseListener>();

    SceneNode& context = scene.AddRoot("SceneContext");
    context.AddComponent<Context>(ContextScope::Scene);

    SceneNode& gui = scene.AddRoot("GUI").SetLayer("UI");
    auto& manager = gui.AddComponent<GUIManager>();
    context.AddComponent<UISceneInstaller>().guiManager = manager;
    AddFonts(gui);
    manager.uiCamera = AddInterfaceCamera(gui);
    manager.mainCanvas = gui.AddChild("MainCanvas").AddComponent<Canvas>();
    manager.mainCanvas->worldCamera = manager.uiCamera;
    shared.popUpCanvas = gui.AddChild("PopupCanvas").AddComponent<Canvas>();
}

} // namespace tide
