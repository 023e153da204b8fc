/*
 * Builds the widgets for upgrading a construction: a header with grade stars, a round way back,
 * and a panel that compares two grades and shows the upgrade's state. Each builder takes a view
 * component and binds what it builds to that component's fields, so texts, timers and the choice
 * of state come from the view and not from here. The panel also fetches the confirmation popup by
 * the key under which RegisterUpgradeConfirmation authors it.
 */
#include "content/screens/stations/UpgradeWidgets.h"

#include "content/screens/items/ItemWidgets.h"
#include "content/screens/popups/PopupConfigs.h"
#include "engine/assets/Sprite.h"
#include "game/ui/badges/OpenConstructionUpgradeButton.h"
#include "game/ui/buttons/ButtonHandlers.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeHeader.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeView.h"

namespace tide {

using namespace kit;

namespace {

// The key joins Upgrade, which fetches the config, to RegisterUpgradeConfirmation, which authors
// it, so both must go on using this constant.
constexpr const char* CONFIRMATION = "PopupStartUpgrade";
// The header builds this many stars, whatever grade the station has reached.
constexpr int MAX_GRADES = 3;
constexpr float STAR_SIZE = 52;
// Price, Progress and Done share this one height, so the panel keeps its size when the view
// changes from one to another.
constexpr float STATE_HEIGHT = 350;

void Confirmation(PopupConfig& config) {
    config.iconSprite = Sprite::Get("ui_hammer");
    config.iconWith = config.iconHeight = 160;
    config.buttonConfigFacades = {
        PopupButton(Tone::Secondary, "POPUP_CANCEL", Assets::Make<CloseWndButtonHandler>()),
        PopupButton(Tone::Primary, "UPGRADE_START", Assets::Make<CustomButtonHandler>())};
}

/// Lets code write the button's "Label" and "Note", and change its face, through a `BaseItem`.
Widget WithTexts(Widget button) {
    // The button must already hold descendants named "Face" and "Label", because both are
    // dereferenced at once. Renaming either part breaks every button that passes through here.
    return button.With<BaseItem>([](BaseItem& item) {
        const SceneNode& node = item.GetNode();
        const SceneNode* note = node.FindDescendant("Note");
        item.image = node.FindDescendant("Face")->GetComponent<Image>();
        item.text = node.FindDescendant("Label")->GetComponent<Text>();
        // "Note" is optional: MainButton has one, and for a button without it text2 becomes null.
        item.text2 = note ? note->GetComponent<Text>() : nullptr;
    });
}

Widget OpenButton(OpenConstructionUpgradeButton& button) {
    // The component gets both faces as sprites, so it can change colour without the button being
    // rebuilt.
    button.greenSprite = Sprite::Get(ButtonSprite(Tone::Positive));
    button.blueSprite = Sprite::Get(ButtonSprite(Tone::Secondary));
    return WithTexts(SecondaryButton({}, "ui_arrow_up")).Add({Badge().Bind(button.notificator)});
}

Widget Star() {
    // The outer star is ink at a quarter of its opacity and the inner one covers it at full size,
    // so with the inner star hidden a dim star still marks the place.
    return Icon("ui_star", STAR_SIZE).Tint(palette::INK.WithAlpha(0.25f)).Add({Icon("ui_star").Fill()});
}

// clang-format off
Widget Grade(std::string background, float size) {
    // The lambda owns the background's name and the size, because it may run after Grade has
    // returned. The picture is inset by a tenth of the size: at 280 that is 28 a side, which
    // leaves 224 for the icon.
    return View<BaseItem>([background = std::move(background), size](BaseItem& item) {
        return Column({.gap = 6}, {
            Art(background).Size(size).Add({Icon().Fill(size / 10).Bind(item.image)}),
            Readout("", HEADING.Sized(34)).Bind(item.text),
        });
    });
}

Widget MainButton(ConstructionUpgradeView& view) {
    // WithTexts finds the two readouts by these names. The negative gap draws the note 4 units
    // closer to the label.
    const Widget face = Backed(ButtonSprite(Tone::Primary), Column({.gap = -4, .padding = {36, 0, 36, 16}}, {
        Readout("", LIGHT.Sized(40)).Named("Label"),
        Readout("", LIGHT_SMALL).Named("Note"),
    }));
    return WithTexts(Pressable(face)).Named("Upgrade").Size(400, 128).Bind(view.upgradeButton)
        .Edit<MyButton>([](MyButton& button) { button.applyColorToInnerText = true; })
        .Add({Badge().Bind(view.finishBadge)});
}

Widget Price(ConstructionUpgradeView& view) {
    // The button, the level notice and the busy note share one row whose height is fixed at the
    // button's 128, so showing or hiding any of them does not move the ingredients above.
    return Column({.gap = 12}, {
        Label("CRAFT_INGREDIENTS", HEADING.Sized(30)),
        IngredientRow().Bind(view.priceContainer),
        Row({.gap = 24}, {
            MainButton(view),
            Well({.padding = {24, 14}}, {
                Row({Icon("ui_lock", 56), Readout("", BODY.Colored(WARNING_RED)).Bind(view.levelRequiredText)}),
            }).Named("LevelRequired").Bind(view.levelRequired),
            Paragraph("UPGRADE_WAITS_FOR_WORK", BODY.Colored(WARNING_RED), 380).Named("Busy").Bind(view.busyNote),
        }).Height(128).Bind(view.upgradePosition),
    }).Named("Price").Bind(view.requiredView);
}

Widget Progress(ConstructionUpgradeView& view) {
    // The bar fills two fields, itself as the progress and its "Value" part as the timer's text.
    // Both buttons start without a label key, as their texts are written through the BaseItem that
    // WithTexts adds.
    return Column({.gap = 12}, {
        Label("UPGRADE_UNDER_WAY", HEADING.Sized(30)),
        Bar(palette::SEA_SHALLOW, {440, 56}).Bind(view.progressBar).Bind(view.timerText, "Value"),
        WithTexts(TextButton(Tone::Positive, {}, "ui_video")).Named("Ad").Width(400).Bind(view.adButton),
        WithTexts(TextButton(Tone::Gold, {}, "ui_coin")).Named("Gold").Width(400).Bind(view.goldButton),
    }).Named("Progress").Bind(view.progressView);
}

Widget Done(ConstructionUpgradeView& view) {
    // The empty row at the foot is 128 high, like the row in Price that holds the main button, so
    // that button fits either place.
    return Column({
        Art("ui_round_positive").Size(104).Add({Icon("ui_check", 60).At({0, 4})}),
        Label("UPGRADE_COMPLETE", HEADING),
        Row({}).Height(128).Bind(view.finishPosition),
    }).Named("Done").Bind(view.upgradeIsCompleteLabel);
}

Widget Upgrade(ConstructionUpgradeView& view, float gradeIconSize) {
    view.goToStorePopupConfig = Assets::Get<PopupConfig>(popup_config::SHORT_OF_GOLD);
    view.allertPopupConfig = Assets::Get<PopupConfig>(CONFIRMATION);
    // The three states lie on top of each other and none is hidden here, so the view has to show
    // one and hide the others.
    return Panel({.gap = 10, .padding = 24, .stretch = true}, {
        Row({
            Grade("ui_slot", gradeIconSize).Bind(view.currentGrade),
            Row({.padding = {0, 0, 0, 48}}, {FlowArrow(Way::Rightward, 64)}),
            Grade("ui_slot_accepting", gradeIconSize).Bind(view.nextGrade),
        }).Tall(),
        Paragraph({}, BODY.Sized(30)).Named("Effect").Bind(view.effectText),
        Divider(),
        Stack({Price(view), Progress(view), Done(view)}).Height(STATE_HEIGHT),
    });
}
// clang-format on

} // namespace

void RegisterUpgradeConfirmation() {
    Assets::Author<PopupConfig>(CONFIRMATION, Confirmation);
}

Widget kit::UpgradeHeader() {
    const auto describe = [](ConstructionUpgradeHeader& header) {
        Widget stars = Row({.gap = 2}, {}).Named("Stars");
        // Stars are added from left to right and bound in that order, so the leftmost belongs to
        // the lowest grade.
        for (int grade = 0; grade < MAX_GRADES; ++grade) {
            stars.Add({Star().Bind(header.levelStars)});
        }
        // The stars are the station's grade, which the upgrade page and the list's rows call its level. The
        // word and the stars stand at the left end, so that they stay put as the button beside them changes.
        return Row({.gap = 8}, {Label("LEVEL", HEADING.Sized(28)).Named("Grade"), stars, Spacer(),
                                Icon("ui_clock", 72).Named("Clock").Bind(header.clockIcon).Hidden(),
                                View<OpenConstructionUpgradeButton>(OpenButton).Named("OpenUpgrade")});
    };
    return View<ConstructionUpgradeHeader>(describe).Height(UPGRADE_HEADER_HEIGHT);
}

Widget kit::UpgradeBack() {
    return RoundButton(Tone::Secondary, "ui_arrow_left").Named("Back");
}

Widget kit::UpgradePanel(float gradeIconSize) {
    // The size is captured by value, since the lambda may outlive this call's argument.
    return View<ConstructionUpgradeView>([=](auto& view) { return Upgrade(view, gradeIconSize); });
}

} // namespace tide
