#include "content/scenes/RaftDeck.h"

#include "content/scenes/GameplayScene.h"
#include "content/templates/raft/Construction.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/rendering/RaftRenderer.h"

namespace tide {

namespace {

constexpr int WATER_AREA = 3;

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

} // namespace

void AddRaftDeck(const GameplayScene& gameplay, RaftSceneInstaller& installer) {
    installer.repairNotificatorTemplate = Template::Get(fitting::REPAIR_MARKER);
    gameplay.scene.AddRoot("Raft").AddComponent<RaftRenderer>();
    AddBoard(gameplay.staticFolder);
    AddPaths(gameplay.staticFolder);
}

} // namespace tide
