/*
 * Builds the kit's tabs, switches, sliders, dropdowns and number fields, and the art of a
 * joystick. For each control but the joystick, a looks function makes the nodes and binds them to
 * the component's fields, and a public function then sets its size and starting state through
 * `Edit`. The dropdown goes further: it is given a function that makes its option rows, and one
 * overload names its options anew when the language changes.
 */
#include "content/screens/kit/Kit.h"

#include "engine/canvas/Layout.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/NumberField.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "platform/backend/BackendLocalization.h"

namespace tide::kit {

namespace {

constexpr float FIELD_HEIGHT = 88;
constexpr float KNOB_SIZE = 68;
/// Over every window and popup.
constexpr int DROPDOWN_ORDER = 30'000;
/// Reaches past the edges of any screen.
constexpr float BLOCKER_SIZE = 10'000;

/// A control that looks lower than a finger needs.
Widget TouchTall(Widget control, float height) {
    // Half the missing height goes on each side. `height` must not exceed `TOUCH_SIZE`, or the
    // margin turns negative and shrinks the touch area.
    return control.Height(height).Touchable().Edit<Graphic>(
        [height](Graphic& area) { area.touchMargin = (TOUCH_SIZE - height) / 2; });
}

Widget Field(Widgets children) {
    return TouchTall(Backed("ui_field", Row({.gap = 12, .padding = {24, 0}}, std::move(children))),
                     FIELD_HEIGHT);
}

Button& BuildOptionRow(SceneNode& rows, const Dropdown::Option& option, bool isChosen) {
    // Capturing the option by reference works only because the row is built before this function
    // returns.
    Widget icon = Icon("", 56).Edit<Image>([&option](Image& image) { image.SetSprite(option.image); });
    const Widget row = Row({.gap = 12, .padding = {20, 0}},
                           {option.image ? icon : icon.Hidden(), Readout(option.text, BODY.Left()).Wide()});
    const Widget face = Backed(isChosen ? "ui_panel_selected" : "ui_panel", row);
    return *Pressable(face).Height(TOUCH_SIZE).BuildUnder(rows).GetComponent<Button>();
}

Widget OptionList(Dropdown& dropdown) {
    // Lies under the list and over everything else, so a tap beside the list closes it. It has to
    // stay the first child, or it would cover the options and take their taps.
    const Widget blocker = Widget("Blocker")
                               .Size(BLOCKER_SIZE)
                               .At({})
                               .Touchable()
                               .With<Button>()
                               .OnClick({&dropdown, &Dropdown::Hide});
    const Widget rows = Column({.gap = 6, .stretch = true}, {}).Bind(dropdown.rows);
    const Widget backing =
        Backed("ui_bubble", Stack({.padding = {10, 10, 10, 16}, .stretch = true}, {ScrollList(440, rows)}));
    // The anchors tie the list to the field's bottom edge across its full width. The raised order
    // lifts the blocker and the options together, and the list stays hidden until the dropdown
    // opens.
    return Stack({.stretch = true}, {blocker, backing})
        .Named("Options")
        .Fill()
        .Edit<RectTransform>(
            [](RectTransform& rect) { rect.SetAnchors(anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT); })
        .Raised(DROPDOWN_ORDER)
        .Bind(dropdown.list)
        .Hidden();
}

Widget TabLooks(Toggle& toggle, const std::string& key, const std::string& icon) {
    const float sides = key.empty() ? 20 : 30;
    // The selected mark comes first, so that the icon and label are drawn over it.
    const Widgets content{
        Art("ui_tab_selected").Named("Selected").Fill().Bind(toggle.onMark),
        Icon(icon, 60),
        Label(key, LIGHT.Sized(34)),
    };
    Widget face = Backed("ui_tab", Row({.gap = 10, .padding = {sides, 0, sides, 8}}, content));
    toggle.lockedTint = LOCKED_TINT;
    // The face is what dips and takes the tint, while the stack around it holds still as the touch
    // area, as in `Pressable`.
    return Stack({.stretch = true}, {face.Named("Face").Bind(toggle.pressedBody).Bind(toggle.targetGraphic)});
}

Widget SwitchLooks(Toggle& toggle) {
    // Both pictures fill the same place, and the toggle shows the one that fits its state.
    return Widget("Switch").Add({
        Art("ui_switch_off").Fill().Bind(toggle.offMark),
        Art("ui_switch_on").Fill().Bind(toggle.onMark),
    });
}

Widget SliderLooks(Slider& slider) {
    slider.lockedTint = LOCKED_TINT;
    Widget fill = Art("ui_bar_fill", palette::SEA_SHALLOW).Named("Fill").Fill().Bind(slider.fill);
    Widget knob = Art("ui_knob").Named("Handle").Size(KNOB_SIZE).At({});
    knob.Bind(slider.handle).Bind(slider.pressedBody);
    // The track is inset by half a knob, 34, so the knob stays inside the slider at both ends: a
    // width of 380 leaves 312 for its centre to travel. The bar behind is inset by 28, so it
    // reaches 6 past either end of that path.
    return Widget("Slider").Add({
        Art("ui_bar_track").Fill({KNOB_SIZE / 2 - 6, 20}).Bind(slider.targetGraphic),
        Widget("Track").Fill({KNOB_SIZE / 2, 24}).Add({fill, knob}),
    });
}

Widget DropdownLooks(Dropdown& dropdown) {
    // The option list is a child of the field, so its anchors refer to the field and it moves
    // along with it.
    Widget field = Field({
        Icon("", 56).Bind(dropdown.captionImage).Hidden(),
        Readout("", BODY.Left()).Wide().Bind(dropdown.captionText),
        Icon("ui_arrow_down", 44).Named("Arrow").Tint(palette::SEA_SHALLOW),
        OptionList(dropdown),
    });
    dropdown.lockedTint = LOCKED_TINT;
    return field.Bind(dropdown.targetGraphic);
}

Widget NumberFieldLooks(NumberField& field) {
    field.lockedTint = LOCKED_TINT;
    return Field({Readout().Wide().Bind(field.label)}).Bind(field.targetGraphic);
}

} // namespace

Widget TabRow(Widgets tabs) {
    return Row({.gap = 10}, std::move(tabs)).Named("Tabs").With<ToggleGroup>();
}

Widget Tab(std::string key, std::string icon, bool isOn) {
    Widget tab = View<Toggle>([=](Toggle& toggle) { return TabLooks(toggle, key, icon); });
    // Sets the starting state without notifying, so that building a tab does not act like a tap on
    // it.
    tab.Edit<Toggle>([isOn](Toggle& toggle) { toggle.SetIsOnWithoutNotify(isOn); });
    return tab.Named("Tab").Touchable().Height(TOUCH_SIZE).MinWidth(TOUCH_SIZE);
}

Widget Switch(bool isOn) {
    Widget control = TouchTall(View<Toggle>(SwitchLooks), 72).Named("Switch").Width(132);
    return control.Edit<Toggle>([isOn](Toggle& toggle) { toggle.SetIsOnWithoutNotify(isOn); });
}

Widget SliderBar(float min, float max, float value) {
    return TouchTall(View<Slider>(SliderLooks), 72).Width(380).Edit<Slider>([=](Slider& slider) {
        // The range comes first, so that the value is set against these limits and not the
        // slider's former ones.
        slider.minValue = min;
        slider.maxValue = max;
        slider.SetValue(value);
    });
}

Widget DropdownBox(std::vector<std::string> options) {
    return View<Dropdown>(DropdownLooks).Width(420).Edit<Dropdown>([options](Dropdown& dropdown) {
        dropdown.buildRow = BuildOptionRow;
        for (const std::string& text : options) {
            dropdown.AddOption({text});
        }
    });
}

// Takes a function and not a finished list, because the names must be fetched again in the new
// language.
Widget DropdownBox(std::vector<std::string> (*nameOptions)()) {
    return DropdownBox(nameOptions()).Edit<Dropdown>([nameOptions](Dropdown& dropdown) {
        const auto nameAgain = [&dropdown, nameOptions] {
            // Read before the options are cleared and put back quietly afterwards, so listeners
            // see no new choice. Only the index is kept, so `nameOptions` must return the same
            // options in the same order each time.
            const int chosen = dropdown.GetValue();
            dropdown.ClearOptions();
            for (std::string& text : nameOptions()) {
                dropdown.AddOption({std::move(text)});
            }
            dropdown.SetValueWithoutNotify(chosen);
        };
        BackendLocalization::OnLocalizationChanged().Add({&dropdown, nameAgain});
    });
}

Widget NumberBox(std::string text) {
    Widget box = View<NumberField>(NumberFieldLooks).Width(220);
    return box.Edit<NumberField>([text](NumberField& field) { field.SetText(text); });
}

// Only the art: the handle is 45% of the pad, so 90 on a pad of 200, and starts in the middle.
Widget JoystickPad(float size) {
    return Art("ui_joystick_base")
        .Named("Pad")
        .Size(size)
        .Add({Art("ui_joystick_handle").Named("Handle").Size(size * 0.45f).At({})});
}

} // namespace tide::kit
