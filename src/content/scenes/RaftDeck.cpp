#include "content/scenes/RaftDeck.h"

#include "content/ModeSwitch.h"
#include "content/models/MeshKit.h"
#include "content/scenes/GameplayScene.h"
#include "content/screens/building/BuildingScreens.h"
#include "content/screens/stations/Billboards.h"
#include "content/templates/raft/Construction.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/toolkit/states/State.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/fx/MaterialComponents.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/camera/CameraMoveBeh.h"
#include "game/player/picking/Handlers.h"
#include "game/player/picking/ObjectPicker.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/building/ConstructionModeController.h"
#include "game/raft/building/ConstructionModeListener.h"
#include "game/raft/building/RaftObjectDrag.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/rendering/CameraFocusOnConstruction.h"
#include "game/raft/rendering/RaftRenderer.h"
#include "game/raft/rendering/RepairNotificator.h"

namespace tide {

namespace {

constexpr int WATER_AREA = 3;

/// Canvas units that a finger may stray while it taps a floor; one that goes further pans the view.
constexpr float TAP_REACH = 24;

/// World units, with the reserve.
float GetBoardSide() {
    const int cells = ConstructionModelExtension::GetRaftMaxSize() + Board::NOT_PLAYABLE_RESERV;
    return static_cast<float>(cells) * ConstructionModelExtension::CELL_SIZE;
}

/// What a finger's ray meets to name a cell. Nothing else touches it.
void AddBoard(SceneNode& parent) {
    constexpr float THICKNESS = 0.02f;
    const float side = GetBoardSide();
    parent.AddChild("Board")
        .SetLayer(LayerMaskStruct::Board)
        .AddComponent<BoxCollider>(Vec3(side, THICKNESS, side), Vec3(0, -THICKNESS / 2, 0))
        .SetTrigger(true);
}

void AddPaths(SceneNode& parent) {
    constexpr float SWIMMING_ROOM = 18;
    const float side = GetBoardSide() + SWIMMING_ROOM;
    auto& surface = parent.AddChild("Paths").AddComponent<NavMeshSurface>("Humanoid");
    surface.layers = MaskOfLayer(LayerMaskStruct::Floor);
    surface.sheet = {.height = WATER_LINE, .area = WATER_AREA};
    surface.size = {side, 8, side};
}

/// One unit square, a hair above the deck; the construction mode stretches it over the board.
void AddGrid(SceneNode& parent) {
    const auto square = MeshKit::Shared("BoardGrid", [](MeshKit& kit) {
        constexpr float HALF = 0.5f;
        kit.Polygon({{-HALF, 0, -HALF}, {-HALF, 0, HALF}, {HALF, 0, HALF}, {HALF, 0, -HALF}}, Color::White())
            .At(0, 0.03f, 0);
    });
    const auto lines = Material::Shared("BoardGrid", Shader::Tiles, [](Material& material) {
        material.SetColor(property::TINT_COLOR, palette::FOAM.WithAlpha(0.3f));
    });
    constexpr float CELL = ConstructionModelExtension::CELL_SIZE;
    SceneNode& grid = parent.AddChild("Cells").SetLocalScale({CELL, 1, CELL}).AddChild("Grid");
    grid.AddComponent<MeshRenderer>(square, lines).castsShadows = false;
    grid.AddComponent<MaterialTiles>();
}

void AddBuilding(const GameplayScene& gameplay) {
    State& building = AddModeState(gameplay.managers, "Building", BUILDING_MODES);
    SceneNode& node = building.GetNode();
    node.AddComponent<ConstructionModeController>();
    node.AddComponent<ConstructionModeListener>();
    auto& drag = node.AddComponent<RaftObjectDrag>();
    drag.edgeMargin = WIDGET_REACH;
    node.AddComponent<CameraFocusOnConstruction>();
    auto& picker = node.AddComponent<MouseObjectPicker>();
    picker.pointerDownHandler = Assets::Get<PointerHandler>(fitting::PICK_HANDLER);
    picker.pointerUpHandler = Assets::Get<PointerHandler>(fitting::TAP_HANDLER);
    picker.tapReach = TAP_REACH;
    AddGrid(node);

    // The camera leaves the hero, and follows any finger that is not dragging a construction.
    CameraFollowBeh* follow = gameplay.camera.GetComponent<CameraFollowBeh>();
    building.enterEvent.Add({follow, [follow] { follow->SetEnabled(false); }});
    building.exitEvent.Add({follow, [follow] { follow->SetEnabled(true); }});
    // Nor does it leave a chosen piece behind, where its widget would stand alone; it brings one chosen by
    // the edge of the screen in, where the widget stands beside it.
    auto& panner = AddModeState(gameplay.managers, "Panning",
                                GameMode::ConstructionsStore | GameMode::ConstructionsWorldMove)
                       .GetNode()
                       .AddComponent<CameraMoveBeh>();
    panner.sightMargin = WIDGET_REACH;
    // The widget's buttons stand below the piece, over the hints at the foot.
    panner.sightFloor = STORE_ROOM_FLOOR;
    // A piece dragged toward an edge takes the view with it, to the cells beyond.
    panner.isFingerTaken = [selector = Ref(&drag)] { return selector && selector->IsDragging(); };
    drag.pushView = [view = Ref(&panner)](Vec2 beyond, float dt) {
        if (view) {
            view->Follow(beyond, dt);
        }
    };
    // A piece chosen, or tapped onto a cell, by the edge brings the view to it, so that its widget stands
    // beside it.
    drag.bringInSight = [view = Ref(&panner)](bool atOnce) {
        if (view && atOnce) {
            view->BringInSightAtOnce();
        } else if (view) {
            view->BringInSight();
        }
    };
    panner.keepInSight = [selector = Ref(&drag)]() -> std::optional<CameraMoveBeh::Sight> {
        const GameConstructionBeh* piece = selector ? selector->GetSelected() : nullptr;
        return piece ? std::optional(CameraMoveBeh::Sight{piece->GetNode().GetPosition(), piece})
                     : std::nullopt;
    };
    // As the store opens from play, the raft's marks stand over it, those of the pieces to mend first of all.
    panner.roomFloor = STORE_ROOM_FLOOR;
    panner.roomCeiling = STORE_ROOM_CEILING;
    panner.framed = [] {
        std::vector<std::pair<Vec3, bool>> marks;
        const auto* mode = Scenes::FindComponent<CurrentGameMode>();
        // The finger that opened the store lets the view move as it lifts: the store is open in both modes.
        if (!mode || !SharesBit(mode->GetGameMode(),
                                GameMode::ConstructionsStore | GameMode::ConstructionsWorldMove)) {
            return marks;
        }
        // Each by the foot and the crown of its face, so that the whole of it stands in the room.
        for (const RepairNotificator* mark : Scenes::FindComponents<RepairNotificator>()) {
            if (mark->notificator && mark->button) {
                const SceneNode& face = mark->button->GetNode();
                const Rect rect = mark->button->GetRectTransform().GetRect();
                for (const float y : {rect.GetMin().y, rect.GetMax().y}) {
                    marks.emplace_back(face.TransformPoint({rect.GetCenter().x, y, 0}),
                                       mark->notificator->IsActiveInHierarchy());
                }
            }
        }
        return marks;
    };
    building.enterEvent.Add({&panner, [&panner] { panner.FrameSoon(); }});
}

} // namespace

void AddRaftDeck(const GameplayScene& gameplay, RaftSceneInstaller& installer) {
    installer.repairNotificatorTemplate = Template::Get(fitting::REPAIR_MARKER);
    installer.billboardTemplate = Template::Get(billboard::VIEW);
    installer.craftMarkTemplate = Template::Get(billboard::CRAFT_MARK);
    installer.upgradeMarkTemplate = Template::Get(billboard::UPGRADE_MARK);
    gameplay.scene.AddRoot("Raft").AddComponent<RaftRenderer>();
    AddBoard(gameplay.staticFolder);
    AddPaths(gameplay.staticFolder);
    AddBuilding(gameplay);
}

} // namespace tide
