#include "content/screens/hud/ActionButtons.h"

#include "content/screens/Gui.h"
#include "content/screens/kit/Kit.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/player/states/PlayerConditions.h"
#include "game/ui/buttons/ButtonHandlers.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/buttons/CooldownView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/actions/FishingButtonBeh.h"
#include "game/ui/hud/actions/InteractionButtonBeh.h"
#include "game/ui/hud/actions/LootButtons.h"
#include "game/ui/hud/actions/PocketButtons.h"
#include "game/ui/hud/actions/WeaponButtonBeh.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

namespace {

using namespace kit;

constexpr const char* CALLBACK_HANDLER = "ActionButtonHandler";
constexpr const char* FISH = "action_fish";
constexpr const char* TAKE = "action_take";
/// Not the bare hand of the interaction beside it, which uses what the hero stands at.
constexpr const char* TAKE_LOOT = "action_take_loot";
constexpr const char* STRIKE = "action_strike";
constexpr const char* CANCEL = "action_cancel";

constexpr float INTERACTION_SIZE = 204;
constexpr float ACTION_SIZE = 144;
constexpr float POCKET_SIZE = 112;
constexpr int POCKETS = 2; ///< As many as the hero has.
constexpr Color COOLDOWN_SHADE = palette::INK.WithAlpha(0.6f);

std::string ConfigNameOf(const std::string& sprite) {
    return "Button/" + sprite;
}

void RegisterConfig(const std::string& sprite) {
    const std::string look = "ButtonLook/" + sprite;
    Assets::Author<ButtonViewConfig>(
        look, [sprite](ButtonViewConfig& view) { view.buttonSprite = Assets::Get<Sprite>(sprite); });
    Assets::Author<ButtonConfigFacade>(ConfigNameOf(sprite), [look](ButtonConfigFacade& config) {
        config.viewConfig = Assets::Get<ButtonViewConfig>(look);
        config.handler = Assets::Get<ButtonHandler>(CALLBACK_HANDLER);
    });
}

Widget Dial(std::string sprite, Color color) {
    return Art(std::move(sprite), color).Edit<Image>([](Image& image) { image.fill = ImageFill::Clockwise; });
}

Widget Cooldown() {
    return View<CooldownView>([](CooldownView& view) {
        return Layer("Cooldown", {Dial("ui_disc", COOLDOWN_SHADE).Fill({6, 6, 6, 6}).Bind(view.progressImage),
                                  Tappable(Widget("Blocker")).Fill()});
    });
}

/// The button dims and greys as a whole, and its ring and shade keep their colours for when it is usable
/// again.
void KeepColorsWhenLocked(MyButton& button) {
    button.applyColorToInnerImage = false;
    button.applyColorToInnerText = false;
}

/// A round button with a ring that shows wear.
Widget ActionFace(BaseActionButton& action, const char* sprite, Ref<Image>& wear, float size = ACTION_SIZE) {
    // Grey, but not seen through: a control that cannot be used stays solid over the sea, as every other
    // does.
    action.inactiveAlpha = 1;
    action.buttonConfig = Assets::Get<ButtonConfigFacade>(ConfigNameOf(sprite));
    action.cancelActionButtonConfig = Assets::Get<ButtonConfigFacade>(ConfigNameOf(CANCEL));
    return HudButton(sprite, {}, size)
        .Add({Dial("action_ring", palette::LEAF_LIGHT).Named("Wear").Fill({-7, -7, -7, -7}).Bind(wear)})
        .Edit<MyButton>(KeepColorsWhenLocked)
        .Fading()
        .Bind(action.buttonImage, "Icon")
        .With<ButtonView>([&action](ButtonView& view) { view.buttonImage = action.buttonImage; });
}

/// The look of one kind of interaction, which takes effect and ends that many seconds after the tap.
ButtonConfigFacade& MakeInteraction(std::string_view sprite, float effectSeconds, float endSeconds) {
    auto& look = Assets::Make<ButtonViewConfig>();
    look.buttonSprite = Sprite::Get(sprite);
    auto& timing = Assets::Make<InteractionConfig>();
    timing.startInteractionDelay = effectSeconds;
    timing.stopInteractionDelay = endSeconds;
    auto& config = Assets::Make<ButtonConfigFacade>();
    config.viewConfig = look;
    config.handler = Assets::Get<ButtonHandler>(CALLBACK_HANDLER);
    config.interactionConfig = timing;
    return config;
}

/// The times are those of the blows in the hero's clips.
Widget Interaction(InteractionButtonBeh& button) {
    button.choppinggButtonConfig = MakeInteraction("scrap_axe_icon", 0.45f, 0.9f);
    button.miningButtonConfig = MakeInteraction("scrap_pickaxe_icon", 0.45f, 0.9f);
    button.hummerButtonConfig = MakeInteraction("hammer_icon", 0.45f, 0.9f);
    button.diggingButtonConfig = MakeInteraction("shovel_icon", 0.6f, 1.15f);
    button.macheteButtonConfig = MakeInteraction("machete_icon", 0.33f, 0.65f);
    button.workbenchButtonConfig = MakeInteraction("hand_icon", 0, 0);
    button.hookingButtonConfig = MakeInteraction("hook_icon", 0, 0);
    button.chestButtonConfig = MakeInteraction("magnifier_icon", 0, 0.3f);
    Widget missingItem = Badge("?").Pin(anchor::TOP_RIGHT, {12, 12}).Hidden().Bind(button.questionMark);
    return ActionFace(button, TAKE, button.progress, INTERACTION_SIZE).Add({Cooldown(), missingItem});
}

Widget FishingButton() {
    return View<FishingButtonBeh>(
        [](FishingButtonBeh& button) { return ActionFace(button, FISH, button.progress); });
}

/// Hands do not wear out, so its ring stays hidden.
Widget TakeButton() {
    return View<TakeLootByHandButton>([](TakeLootByHandButton& button) {
        return ActionFace(button, TAKE_LOOT, button.damageProgress)
            .Edit<SceneNode>([](SceneNode& ring) { ring.SetActive(false); }, "Wear");
    });
}

Widget WeaponButton() {
    return View<WeaponButtonBeh>([](WeaponButtonBeh& button) {
        return ActionFace(button, STRIKE, button.durabilityProgress).Add({Cooldown()});
    });
}

/// Shows the buttons for just as long as the condition's question is answered with `answer`.
template <class Condition> Widget ShownWhile(bool answer, std::string name, Widgets buttons) {
    const auto wire = [answer](SceneNode& node) {
        auto& shown = node.GetChild(0).AddComponent<State>();
        auto& hidden = node.GetChild(1).AddComponent<State>();
        hidden.transitions = {{shown, {hidden.GetNode().AddComponent<Condition>(answer)}}};
        shown.transitions = {{hidden, {shown.GetNode().AddComponent<Condition>(!answer)}}};
        node.AddComponent<StateMachineBeh>().startingState = hidden;
    };
    return Layer(std::move(name), {Layer("Shown", std::move(buttons)).Hidden(), Layer("Hidden").Hidden()})
        .Do(wire);
}

Widget Pocket() {
    const auto describe = [](BaseItem& item) {
        return HudButton({}, {}, POCKET_SIZE)
            .Bind(item.image, "Icon")
            .Add({Readout({}, LIGHT).At({-18, 18}, anchor::BOTTOM_RIGHT).Bind(item.text), Cooldown()})
            .With<PocketButton>();
    };
    return View<BaseItem>(describe).Named("Pocket").Hidden();
}

/// Keeps an empty pocket's place in the bar, so that no other button slides under the thumb.
Widget PocketPlace() {
    return Widget("PocketPlace").Size(POCKET_SIZE).Add({Pocket().At({})});
}

} // namespace

void RegisterActionButtons() {
    Assets::Author<CallbackButtonHandler>(CALLBACK_HANDLER);
    for (const char* sprite : {FISH, TAKE, TAKE_LOOT, STRIKE, CANCEL}) {
        RegisterConfig(sprite);
    }
}

void AddActionButtons(const Gui& gui) {
    constexpr Vec2 CORNER = anchor::BOTTOM_RIGHT;
    View<InteractionButtonBeh>(Interaction).At({-122, 122}, CORNER).BuildUnder(*gui.hud.actions);
    ShownWhile<OnIslandCondition>(
        false, "AtSea", {FishingButton().At({-84, 328}, CORNER), TakeButton().At({-328, 84}, CORNER)})
        .BuildUnder(*gui.hud.actions);
    ShownWhile<AttackCondition>(true, "InCombat",
                                {KnownAs("WeaponButton", WeaponButton()).At({-304, 304}, CORNER)})
        .BuildUnder(*gui.hud.actions);
}

void AddPocketButtons(const Gui& gui) {
    Row(Widgets(POCKETS, PocketPlace()))
        .Named("Pockets")
        .With<PocketButtonsManager>()
        .BuildUnder(*gui.hud.bottomBar);
}

} // namespace tide
