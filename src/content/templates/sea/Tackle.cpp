/*
 * Registers the thrown hook, its rope and the two fishing rods as templates, together with the
 * numbers that shape a throw. Those numbers live as named float assets: RegisterThrow writes three
 * for each prefix and GetThrow reads the same three back, so the suffixes in both have to agree. A
 * rod's recipe runs when the template is built, and it adds the bobber, the bite button and the
 * line along with the rod's own model.
 */
#include "content/templates/sea/Tackle.h"

#include "content/models/MeshKit.h"
#include "content/models/hero/HeldItems.h"
#include "content/models/sea/Tackle.h"
#include "content/screens/kit/Kit.h"
#include "content/templates/Effects.h"
#include "engine/render/Sea.h"
#include "engine/scene/Template.h"
#include "game/fx/Billboards.h"
#include "game/fx/EffectsManager.h"
#include "game/sea/BobbingOnWavesBeh.h"
#include "game/sea/RopeBeh.h"
#include "game/sea/fishing/FishingRod.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

namespace {

using namespace kit;

constexpr float BITE_BUTTON_HEIGHT = 0.7f;
constexpr float BITE_BUTTON_LEAD = 1.3f;
// At this scale 144 pixels take up 1.2 metres.
constexpr float BITE_BUTTON_PIXELS_PER_METRE = 120;

/// Speeds are units a second.
void RegisterThrow(const std::string& name, float throwingSpeed, float arcHeight, float trollingSpeed) {
    for (const auto& [part, amount] : {std::pair{"ThrowingSpeed", throwingSpeed},
                                       {"ArcHeight", arcHeight},
                                       {"TrollingSpeed", trollingSpeed}}) {
        // The prefix and the part make the asset's name, as in "HookArcHeight" for 1.1. The amount
        // is copied into the recipe, because the list of pairs is gone after the loop.
        Assets::Author<FloatVariable>(
            name + part, [value = amount](FloatVariable& variable) { variable.SetValue(value); });
    }
}

ThrowSettings GetThrow(const std::string& name) {
    // The name has to be a prefix that was given to RegisterThrow.
    return {.trollingSpeed = Assets::Get<FloatVariable>(name + "TrollingSpeed"),
            .throwingSpeed = Assets::Get<FloatVariable>(name + "ThrowingSpeed"),
            .arcHeight = Assets::Get<FloatVariable>(name + "ArcHeight")};
}

void AddBiteButton(BobberBeh& bobber) {
    SceneNode& billboard = bobber.GetNode().AddChild("Bite");
    bobber.biteButtonHeight = BITE_BUTTON_HEIGHT;
    bobber.biteButtonLead = BITE_BUTTON_LEAD;
    billboard.AddComponent<BillboardBeh>().updateEachFrame = true;
    bobber.billboard = billboard;
    WorldCanvas(BITE_BUTTON_PIXELS_PER_METRE,
                {RoundButton(Tone::Primary, "action_bite", 144).Named("Catch").At({}).Bind(bobber.button)})
        .BuildUnder(billboard);
}

BobberBeh& AddBobber(SceneNode& rod) {
    SceneNode& node = AddModel(rod, "Bobber", BuildBobber);
    SceneNode& ripple = node.AddChild("Ripple");
    ripple.AddComponent<FoamMark>(FoamMark::Shape{.size = {}, .radius = 0.1f, .shallows = 0.5f});
    auto& bobbing = node.AddComponent<BobbingOnWavesBeh>();
    bobbing.heightScale = 0.15f;
    bobbing.xScale = 2;

    auto& bobber = node.AddComponent<BobberBeh>();
    bobber.ripple = ripple;
    // The handler refers to the bobber's node and not to a position, so the splash appears where
    // the bobber is at that moment.
    bobber.onSplash.Add({&node, [&node] { SplashAt(node); }});
    AddBiteButton(bobber);
    return bobber;
}

void RegisterRod(const char* name, void (*recipe)(MeshKit&)) {
    // The name is captured as a bare pointer, so the text has to outlive the template, as the
    // string literals in RegisterTackle do.
    Template::Register(name, [=](SceneNode& root) {
        root.AddComponent<Context>();
        auto& installer = root.AddComponent<FishingRodInstaller>();
        // The right side of an assignment is evaluated first, so the held model and its RodTip
        // exist before the line component is added. The tip is a child of the model and moves with
        // it.
        root.AddComponent<FishingRodLineBeh>().attachPoint =
            AddHeldModel(root, name, recipe, 0.6f).AddChild("RodTip", ROD_TIP);
        installer.bobberBeh = AddBobber(root);
        // Both rods read the same "Bobber" assets, so a change to those numbers changes both.
        installer.bobberSettings = GetThrow("Bobber");
    });
}

} // namespace

void RegisterTackle() {
    RegisterThrow("Hook", 9, 1.1f, 7);
    RegisterThrow("Bobber", 3.5f, 0.5f, 5);
    Template::Register("ItemHook", [](SceneNode& root) { AddModel(root, "ThrownHook", BuildThrownHook); });
    Template::Register(RopeBeh::ASSET_NAME, [](SceneNode& root) {
        AddModel(root, "HookRope", BuildRope);
        root.AddComponent<RopeBeh>();
    });
    RegisterRod("ItemFishingRod", BuildWoodenRod);
    RegisterRod("ItemCopperRod", BuildCopperRod);
}

ThrowSettings GetHookThrow() {
    return GetThrow("Hook");
}

void SplashAt(const SceneNode& node) {
    const Vec3 place = node.GetPosition();
    // Takes x and z from the node but a fixed height, so a node well above or below the water
    // still splashes at the surface.
    EffectsManager::InstantiateEffect(effects::WATER_SPLASH, {place.x, SPLASH_HEIGHT, place.z});
}

} // namespace tide
