/*
 * Builds the settings popup as a stack of framed rows, and the HUD button that opens it. The
 * widgets hold no settings themselves: toggles, dropdown and buttons are bound to fields of
 * `SettingsPopup`, which works through them. Button and popup are joined by
 * `WindowType::SettingsPopup` alone, so both must keep the same type.
 */
#include "content/screens/popups/Settings.h"

#include "content/scenes/HeroControls.h"
#include "content/screens/Gui.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "game/ui/controls/ToggleController.h"
#include "game/ui/popups/SettingsPopup.h"

namespace tide {

using namespace kit;

namespace {

// Shared by the rows so that their controls line up: with the icon of 76, the label of 240 and two
// gaps of 20, a row takes 916 before its padding.
constexpr float CHOICES_WIDTH = 560;
constexpr Color UNCHOSEN_COLOR = Color::Hex(0xEBD9B4);

Widget Setting(std::string name, std::string icon, std::string key, Widget choices) {
    const Widget row =
        Row({.gap = 20, .padding = {28, 16, 20, 20}},
            {Icon(std::move(icon), 76), Label(std::move(key), HEADING.Sized(40).Left()).Width(240),
             choices.Width(CHOICES_WIDTH)});
    return Backed("ui_panel", row).Named(std::move(name));
}

Widget Choice(std::string key, Ref<Toggle>& toggle) {
    return Tab(std::move(key)).Wide().Bind(toggle).With<ToggleController>([](ToggleController& controller) {
        // Finds the label by searching the finished tab, so the tab must contain a `Text`.
        controller.labelText = controller.GetComponentInChildren<Text>();
        controller.selectedLabelColor = Color::White();
        controller.notSelectedLabelColor = UNCHOSEN_COLOR;
    });
}

// Takes `on` first but shows Off first. Both parameters have one type, so swapping them at a call
// would compile and reverse the setting.
Widget OnOrOff(Ref<Toggle>& on, Ref<Toggle>& off) {
    return TabRow({Choice("SETTINGS_OFF", off).Named("Off"), Choice("SETTINGS_ON", on).Named("On")});
}

Widget LanguageList(SettingsPopup& popup) {
    popup.languageDataArray = {
        {"en", "LANGUAGE_EN", Sprite::Get("flag_en")},
        {"es", "LANGUAGE_ES", Sprite::Get("flag_es")},
    };
    // The dropdown's own caption parts are handed to the popup, so that the flag and name it works
    // with are those on the closed list.
    return DropdownBox().Edit<Dropdown>([&popup](Dropdown& list) {
        popup.languageDropdown = list;
        popup.languageFlagImage = list.captionImage;
        popup.languageNameText = list.captionText;
    });
}

Widget Settings(SettingsPopup& popup) {
    // clang-format off
    return PopupFrame({.title = "SETTINGS"}, {
        Setting("Language", "settings_language", "SETTINGS_LANGUAGE", LanguageList(popup)),
        Setting("Sound", "settings_sound", "SETTINGS_SOUND",
                OnOrOff(popup.soundOnToggle, popup.soundOffToggle)),
        Setting("Music", "settings_music", "SETTINGS_MUSIC",
                OnOrOff(popup.musicOnToggle, popup.musicOffToggle)),
        Setting("Graphics", "settings_graphics", "SETTINGS_GRAPHICS", TabRow({
            Choice("SETTINGS_LOW", popup.graphicsLowToggle),
            Choice("SETTINGS_MEDIUM", popup.graphicsMediumToggle),
            Choice("SETTINGS_HIGH", popup.graphicsHighToggle),
        })),
        Row({
            TextButton(Tone::Wood, "SETTINGS_DEVELOPERS").Bind(popup.developersButton),
            TextButton(Tone::Wood, "SETTINGS_CONTACT_US").Bind(popup.contactUsButton),
        }),
    });
    // clang-format on
}

} // namespace

void AddSettingsButton(const Gui& gui) {
    // The shortcut key is set on the button's node, so it goes wherever the button goes.
    Opening(WindowType::SettingsPopup, HudButton("ui_gear", "SETTINGS", MENU_BUTTON_SIZE))
        .Named("SettingsButton")
        .Do([](SceneNode& node) { SetShortcut(node, Key::O); })
        .BuildUnder(*gui.hud.menu);
}

void AddSettingsPopup(const Gui& gui) {
    WindowView<SettingsPopup>(WindowType::SettingsPopup, Settings).BuildUnder(*gui.popups);
}

} // namespace tide
