/*
 * Wires the hero's controls by name. RegisterHeroControls authors tap and shortcut handlers under
 * string names; the scene setup and the two shortcut setters look them up by those same names.
 * AddHeroAndControls puts the camera components on the camera's node, and the spawner, input and
 * pickers under the managers. The HUD's buttons reach the keys only through the shared handlers,
 * so neither side holds the other.
 */
#include "content/scenes/HeroControls.h"

#include "content/scenes/GameplayScene.h"
#include "engine/render/Camera.h"
#include "game/core/GameModeChangeListenerBeh.h"
#include "game/core/toolkit/states/State.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/PlayerSpawnerBeh.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/camera/HudFraming.h"
#include "game/player/camera/MainCameraManager.h"
#include "game/player/input/InputManager.h"
#include "game/player/input/InputProviders.h"
#include "game/player/input/PressButtonHandler.h"
#include "game/player/picking/LateLootReach.h"
#include "game/player/picking/ObjectPicker.h"
#include "game/player/picking/PointerHandlers.h"

#include <string_view>

namespace tide {

namespace {

constexpr const char* PICK_LOOT = "PickLoot";
constexpr const char* PICK_ENEMY = "PickEnemy";
constexpr const char* PICK_INTERACTABLE = "PickInteractable";
// Both the registration and the keyboard setup loop over this list, so a key added here gets its
// handler and its binding together.
constexpr std::array SHORTCUT_KEYS{Key::I, Key::C, Key::O, Key::H};

// The name comes from the key's number, so a key numbered 5 would give "Shortcut5". Authoring and
// lookup must both go through here to agree.
std::string NameOfShortcut(Key key) {
    return "Shortcut" + std::to_string(static_cast<int>(key));
}

void AddInput(SceneNode& node) {
    node.AddComponent<JoyInputProvider>();
    auto& keyboard = node.AddComponent<KeyboardInputProvider>();
    for (const Key key : SHORTCUT_KEYS) {
        keyboard.keyHandlers.push_back({key, Assets::Get<DefaultHandler>(NameOfShortcut(key))});
    }
    node.AddComponent<input::InputManager>();
}

/// Taps send the hero about only in the main game mode; while building they mean other things. Whatever the
/// interaction button can use is tapped through the same colliders, stations and storages by their use zones.
/// A lesson's loot is also reached where it was seen a moment ago.
void AddPickers(SceneNode& node) {
    auto& playing = node.AddChild("Playing").SetActive(false).AddComponent<State>();
    auto& building = node.AddChild("Building").SetActive(false).AddComponent<State>();
    auto& lateReach = playing.GetNode().AddComponent<LateLootReach>();
    // The same layers that RegisterHeroControls gives the interactable and enemy handlers; change
    // them together.
    lateReach.yieldsTo = MaskOfLayer(LayerMaskStruct::Info) | MaskOfLayer(LayerMaskStruct::Enemy_near);
    for (const char* handler : {PICK_LOOT, PICK_ENEMY, PICK_INTERACTABLE}) {
        auto& picker = playing.GetNode().AddComponent<MouseObjectPicker>();
        picker.pointerUpHandler = Assets::Get<PointerHandler>(handler);
        // Compared as text, since == on two plain char pointers would compare addresses.
        if (std::string_view(handler) == PICK_LOOT) {
            picker.lateReach = lateReach;
        }
    }

    auto& machine = node.AddComponent<StateMachineBeh>();
    machine.startingState = playing;
    auto& modes = node.AddComponent<GameModeChangeListenerBeh>();
    modes.fsm = machine;
    // The three construction modes share one state, whose node holds none of these pickers.
    modes.states = {
        {GameMode::MainGamePlay, playing},
        {GameMode::ConstructionsStore | GameMode::ConstructionsDrag | GameMode::ConstructionsWorldMove,
         building}};
}

} // namespace

void AddHeroAndControls(const GameplayScene& gameplay) {
    SceneNode& camera = gameplay.camera.GetNode();
    camera.AddComponent<MainCameraManager>().focusScale = {1.1f, 1.45f, 1.45f};

    auto& spawner = gameplay.managers.AddComponent<PlayerSpawnerBeh>();
    spawner.dynamicFolder = gameplay.dynamicFolder;
    // AddRaftDeck fetches this component from the camera's node to switch it off while building,
    // so it must exist by then.
    spawner.cameraFollowBeh = camera.AddComponent<CameraFollowBeh>();
    camera.AddComponent<HudFraming>();

    AddInput(gameplay.managers.AddChild("Input"));
    AddPickers(gameplay.managers.AddChild("Pickers"));
}

void SetShortcut(SceneNode& button, Key key) {
    // A key without a handler is passed over silently. The handler has one button field, so a
    // later call for the same key replaces the earlier button.
    if (auto* handler = Assets::Get<PressButtonHandler>(NameOfShortcut(key))) {
        handler->button = button;
    }
}

void SetShortcutCloser(SceneNode& closer, Key key) {
    if (auto* handler = Assets::Get<PressButtonHandler>(NameOfShortcut(key))) {
        handler->closer = closer;
    }
}

void RegisterHeroControls() {
    // Authored as PressButtonHandler, though AddInput asks for the same names as DefaultHandler.
    for (const Key key : SHORTCUT_KEYS) {
        Assets::Author<PressButtonHandler>(NameOfShortcut(key));
    }
    Assets::Author<FloatingLootPointerHandler>(
        PICK_LOOT, [](PointerHandler& handler) { handler.layer = MaskOfLayer(LayerMaskStruct::Debris); });
    Assets::Author<EnemyPointerPickerHandler>(PICK_ENEMY, [](PointerHandler& handler) {
        handler.layer = MaskOfLayer(LayerMaskStruct::Enemy_near);
    });
    Assets::Author<InteractablePointerHandler>(PICK_INTERACTABLE, [](PointerHandler& handler) {
        handler.layer = MaskOfLayer(LayerMaskStruct::Info);
    });
}

} // namespace tide
