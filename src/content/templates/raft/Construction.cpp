/*
 * Turns a scene node into a construction on the raft and registers the assets that constructions
 * share. MakeConstruction gives the root a solid box and a child with a pick box of the same size;
 * FitPickBoxToDrawing later finds that child by name and enlarges it alone, so it has to come
 * after MakeConstruction and after the meshes are in place. RegisterConstructionFittings hands
 * over the authoring functions as callbacks, under the names that the header lists.
 */
#include "content/templates/raft/Construction.h"

#include "content/screens/kit/Kit.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/fx/Billboards.h"
#include "game/fx/outline/OutlineConfig.h"
#include "game/player/picking/PlaceConstructViewValidityHandler.h"
#include "game/player/picking/PointerHandlers.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/ui/billboards/ClearOfHero.h"
#include "game/ui/billboards/ClearOfHud.h"

namespace tide {

using namespace kit;

namespace {

std::shared_ptr<Material> MakeMaterial(std::string name, Shader shader, Color tint) {
    auto material = std::make_shared<Material>(std::move(name), shader);
    material->SetColor(property::TINT_COLOR, tint);
    return material;
}

void AuthorValidityMaterials(PlaceConstructViewValidityHandler& handler) {
    handler.valid = MakeMaterial("Valid", Shader::Ghost, {0.36f, 0.88f, 0.34f, 0.72f});
    handler.notValid = MakeMaterial("NotValid", Shader::Ghost, {0.95f, 0.26f, 0.2f, 0.72f});
    // Unlike the two ghosts, which let 28 percent through, this one is a lit material with half
    // its colour taken out.
    handler.notActive = MakeMaterial("NotActive", Shader::Lit, Color::Hex(0xE8ECF0));
    handler.notActive->SetFloat(property::GRAYSCALE_AMOUNT, 0.5f);
}

void AuthorOutlines(Mat2OutlinedConfigDict& outlines) {
    auto& highlight = Assets::Make<OutlineConfig>();
    highlight.material = MakeMaterial("Highlighted", Shader::Outlined, {1.18f, 1.18f, 1.12f, 1});
    highlight.outline1Color = palette::FOAM;
    highlight.outline1Width = 0.04f;
    // The table maps a material to its outlined counterpart. Its single entry is for the default
    // material, so a mesh drawn with another has no match here.
    outlines.list = {{Material::GetDefault(), highlight}};
}

void BuildRepairMarker(SceneNode& root) {
    constexpr float PIXELS_PER_METRE = 90;
    root.SetLayer(LayerMaskStruct::Info).AddComponent<TemplateSpawner>();
    auto& marker = root.AddComponent<RepairNotificator>();
    // The raft's renderer stands it over the top of the piece it is for.
    SceneNode& billboard = root.AddChild("Billboard").SetActive(false);
    billboard.AddComponent<BillboardBeh>().updateEachFrame = true;
    // The component sits on the root and keeps a reference to the billboard, so it stays active
    // while the billboard is hidden.
    marker.notificator = billboard;
    // Shown only while building, when the hero is not steered; like the stations' marks it steps aside
    // while it would hide him, and stays whole and tappable there.
    WorldCanvas(
        PIXELS_PER_METRE,
        {Layer("Clearance",
               {RoundButton(Tone::Gold, "ui_hammer").Bind(marker.button).With<ObjectId>([](ObjectId& id) {
                   id.SetId(RepairNotificator::MARK_ID);
               })})
             .Fading()
             .With<ClearOfHero>()})
        .Fading()
        .With<ClearOfHud>()
        .Bind(marker.canvas)
        .BuildUnder(billboard);
}

/// The corners of a box in the space of `root`, given in the space of `node`.
std::array<Vec3, 8> CornersIn(const SceneNode& root, const SceneNode& node, const Bounds& box) {
    std::array<Vec3, 8> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // The three bits of the index choose the side on x, y and z. Corner 5, binary 101, gives
        // (0.5, -0.5, 0.5).
        const Vec3 side{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        // The way through world space takes in any turn or scale between the two nodes. All eight
        // corners are needed, since in a turned box the lowest and highest need not be the two it
        // was defined by.
        corners[corner] = root.InverseTransformPoint(node.TransformPoint(box.center + box.size * side));
    }
    return corners;
}

/// What `turning`'s meshes fill in the space of `root` in every heading about its upright, fittings not yet
/// shown included.
Bounds FindSwept(const SceneNode& root, const SceneNode& turning) {
    // Turning about the upright keeps a corner's height and its distance from the pivot, so the
    // greatest distance and the range of heights cover all headings. A corner 0.3 and 0.4 off the
    // pivot gives a reach of 0.5, and so a box 1 wide and 1 deep. With no meshes the result is an
    // empty box at the pivot.
    const Vec3 pivot = root.InverseTransformPoint(turning.GetPosition());
    float reach = 0;
    float low = pivot.y;
    float high = pivot.y;
    for (const MeshRenderer* renderer :
         turning.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        for (const Vec3 corner : CornersIn(root, renderer->GetNode(), renderer->GetMesh()->GetBounds())) {
            reach = std::max(reach, Length(Flattened(corner - pivot)));
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
    }
    return Bounds::FromCorners({pivot.x - reach, low, pivot.z - reach},
                               {pivot.x + reach, high, pivot.z + reach});
}

} // namespace

GameConstructionBeh& MakeConstruction(SceneNode& root, Vec3 size, Vec3 foot) {
    // The foot is the middle of the box's underside. A height of 1.8 on a foot at -0.8 puts the
    // centre at 0.1, and the box reaches from -0.8 to 1.
    const Vec3 center = foot + axis::UP * (size.y / 2);
    root.SetLayer(LayerMaskStruct::Construction);
    root.AddComponent<BoxCollider>(size, center);
    // Picked by a box of its own, which touches nothing and stops no one.
    root.AddChild(GameConstructionBeh::PICK_BOX)
        .SetLayer(LayerMaskStruct::Pick)
        .AddComponent<BoxCollider>(size, center)
        .SetTrigger(true);
    // Takes up a component that was added before, so that the root does not end up with two.
    auto& construction = root.GetOrAddComponent<GameConstructionBeh>();
    construction.interactionSound = Assets::Get<AudioClip>("SoundClick");
    return construction;
}

void FitPickBoxToDrawing(SceneNode& root, const SceneNode* turning) {
    auto& pickBox = *root.Find(GameConstructionBeh::PICK_BOX)->GetComponent<BoxCollider>();
    // Starts from the box as it is, so that the fit can enlarge it but never shrink it, even if
    // the drawing is smaller than the solid box.
    Bounds drawn{pickBox.GetCenter(), pickBox.GetSize()};
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        // Where the turning part stands now is just one of its headings, so its meshes are left
        // out here and added below as the space they sweep.
        if (turning && renderer->GetNode().IsWithin(*turning)) {
            continue;
        }
        for (const Vec3 corner : CornersIn(root, renderer->GetNode(), renderer->GetMesh()->GetBounds())) {
            drawn.Encapsulate(corner);
        }
    }
    if (turning) {
        drawn.Encapsulate(FindSwept(root, *turning));
    }
    // The root's solid box keeps its size, so a wide drawing is easier to tap but takes no more
    // room on deck.
    pickBox.SetCenter(drawn.center);
    pickBox.SetSize(drawn.size);
}

void RegisterConstructionFittings() {
    Assets::Author<PlaceConstructViewValidityHandler>(fitting::VALIDITY_HANDLER, AuthorValidityMaterials);
    Assets::Author<Mat2OutlinedConfigDict>(fitting::OUTLINES, AuthorOutlines);
    // Both see the same first piece under the finger, so that a touch is meant for one of them only.
    const auto picking = [](bool takesFixed) {
        // The inner lambda holds its own copy of the flag, because it outlives this call to
        // picking.
        return [takesFixed](ConstructionPickerHandler& handler) {
            handler.layer = MaskOfLayer(LayerMaskStruct::Pick);
            handler.takesFixed = takesFixed;
        };
    };
    Assets::Author<ConstructionPickerHandler>(fitting::PICK_HANDLER, picking(false));
    Assets::Author<ConstructionPickerHandler>(fitting::TAP_HANDLER, picking(true));
    Template::Register(fitting::REPAIR_MARKER, BuildRepairMarker);
}

} // namespace tide
