/*
 * Registers three grades of raft floor, each as a whole template, a damaged one and a set of
 * looks. The whole floor has no mesh of its own: it carries an empty Look node and the names of
 * its looks, which BaseColorSelector gets to choose from. Whole and damaged floors both take their
 * boxes from MakeFloor, while a look has none.
 */
#include "content/templates/raft/Floors.h"

#include "content/models/RaftFloor.h"
#include "content/templates/raft/Construction.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sea.h"
#include "engine/scene/Template.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/raft/rendering/BaseColorSelector.h"
#include "game/raft/rendering/FloorRim.h"

namespace tide {

namespace {

constexpr Vec3 DECK_SIZE{2, 0.6f, 2};

/// The root's layer follows the construction store's tab, so the ground to walk on is a box of its own.
void MakeFloor(SceneNode& root) {
    // A foot at -0.6 under a box 0.6 high puts the top at height 0, where constructions stand. The
    // Deck box below fills the same space on the floor layer.
    MakeConstruction(root, DECK_SIZE, {0, -DECK_SIZE.y, 0});
    root.AddChild("Deck")
        .SetLayer(LayerMaskStruct::Floor)
        .AddComponent<BoxCollider>(DECK_SIZE, Vec3(0, -DECK_SIZE.y / 2, 0));
    // Sharks dip under whatever they sense on the default layer.
    root.AddChild("Keel", {0, -1.5f, 0})
        .SetLayer(LayerMaskStruct::Default)
        .AddComponent<SphereCollider>(0.4f)
        .SetTrigger(true);
}

void BuildLook(SceneNode& root, int variant, FloorGrade grade) {
    // The search includes inactive nodes and its result is used unchecked, so the model must come
    // with a FoamMark, shown or not.
    auto& foam =
        *AddRaftFloor(root, variant, grade).GetComponentInChildren<FoamMark>(Search::IncludeInactive);
    auto& rim = root.AddComponent<FloorRim>();
    rim.parts = {foam};
    // The meshes under the foam's node are the floor's sides, gathered even while hidden so that
    // the rim has them all.
    for (MeshRenderer* side : foam.GetNode().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        rim.sides.emplace_back(side);
    }
    rim.lid = root.AddComponent<SeaLid>(DECK_SIZE.x);
    rim.lid->SetEnabled(false);
}

void RegisterFloor(const std::string& name, FloorGrade grade) {
    std::vector<std::string> looks;
    for (int variant = 0; variant < RAFT_FLOOR_VARIANTS; ++variant) {
        // Gives names such as RaftFloor1Look0, which the selector later uses to find the
        // templates.
        looks.push_back(name + "Look" + std::to_string(variant));
        Template::Register(looks.back(), [=](SceneNode& root) { BuildLook(root, variant, grade); });
    }
    // Registered after the loop, because the lambda copies the list and has to get it complete.
    Template::Register(name, [looks](SceneNode& root) {
        auto& selector = root.AddComponent<BaseColorSelector>();
        selector.raftBaseViewContainer = root.AddChild("Look");
        selector.coloredTemplates = looks;
        MakeFloor(root);
    });
    Template::Register(name + "Damaged", [grade](SceneNode& root) {
        AddBrokenRaftFloor(root, grade);
        MakeFloor(root);
    });
}

} // namespace

void RegisterFloors() {
    RegisterFloor("RaftFloor1", FloorGrade::Plank);
    RegisterFloor("RaftFloor2", FloorGrade::Lashed);
    RegisterFloor("RaftFloor3", FloorGrade::Ironclad);
}

} // namespace tide
