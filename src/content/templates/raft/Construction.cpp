#include "content/templates/raft/Construction.h"

#include "content/screens/kit/Kit.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/physics/Collider.h"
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
    handler.notActive = MakeMaterial("NotActive", Shader::Lit, Color::Hex(0xE8ECF0));
    handler.notActive->SetFloat(property::GRAYSCALE_AMOUNT, 0.5f);
}

void AuthorOutlines(Mat2OutlinedConfigDict& outlines) {
    auto& highlight = Assets::Make<OutlineConfig>();
    highlight.material = MakeMaterial("Highlighted", Shader::Outlined, {1.18f, 1.18f, 1.12f, 1});
    highlight.outline1Color = palette::FOAM;
    highlight.outline1Width = 0.04f;
    outlines.list = {{Material::GetDefault(), highlight}};
}

void BuildRepairMarker(SceneNode& root) {
    constexpr float PIXELS_PER_METRE = 90;
    constexpr float HEIGHT = 1.3f;
    root.SetLayer(LayerMaskStruct::Info).AddComponent<TemplateSpawner>();
    auto& marker = root.AddComponent<RepairNotificator>();
    SceneNode& billboard = root.AddChild("Billboard", {0, HEIGHT, 0}).SetActive(false);
    billboard.AddComponent<BillboardBeh>().updateEachFrame = true;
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

} // namespace

GameConstructionBeh& MakeConstruction(SceneNode& root, Vec3 size, Vec3 foot) {
    root.SetLayer(LayerMaskStruct::Construction);
    root.AddComponent<BoxCollider>(size, foot + axis::UP * (size.y / 2));
    auto& construction = root.GetOrAddComponent<GameConstructionBeh>();
    construction.interactionSound = Assets::Get<AudioClip>("SoundClick");
    return construction;
}

void RegisterConstructionFittings() {
    Assets::Author<PlaceConstructViewValidityHandler>(fitting::VALIDITY_HANDLER, AuthorValidityMaterials);
    Assets::Author<Mat2OutlinedConfigDict>(fitting::OUTLINES, AuthorOutlines);
    // Both see the same first piece under the finger, so that a touch is meant for one of them only.
    const auto picking = [](bool takesFixed) {
        return [takesFixed](ConstructionPickerHandler& handler) {
            handler.layer = MaskOfLayer(LayerMaskStruct::Construction) | MaskOfLayer(LayerMaskStruct::Fence);
            handler.takesFixed = takesFixed;
        };
    };
    Assets::Author<ConstructionPickerHandler>(fitting::PICK_HANDLER, picking(false));
    Assets::Author<ConstructionPickerHandler>(fitting::TAP_HANDLER, picking(true));
    Template::Register(fitting::REPAIR_MARKER, BuildRepairMarker);
}

} // namespace tide
