/*
 * Builds sample pages from the kit's widgets and works them as a player would, with taps, drags
 * and typed keys. Helper functions compose the pages as Widget values, and the fixture's Show
 * turns one into nodes under a fresh root. The tests then find controls by type, aim at the middle
 * of their screen areas and run frames so that input and layout take effect. The pages double as
 * test data: the order of their controls and their starting values are relied on below.
 */
#include "content/screens/kit/Kit.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/NumberField.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "platform/window/OffscreenContext.h"
#include "support/EngineTest.h"

#include <array>
#include <cstdlib>

namespace tide::kit {
namespace {

Widget Counter(std::string icon, std::string amount) {
    return Plate({Icon(icon, 56), Readout(amount, LIGHT)});
}

Widget Gauge(std::string icon, Color color, float amount) {
    return Row({.gap = 8}, {Icon(icon, 48), Bar(color, {280, 36}, amount)});
}

// The sprite's name is copied into the edit, so it does not matter whether the edit runs now or
// when the widget is built.
Widget Wearing(std::string sprite, Widget slot) {
    return slot.Edit<Image>([sprite](Image& image) { image.SetSprite(sprite); });
}

Widget Items() {
    constexpr std::array ICONS{"ui_hammer", "ui_map", "ui_star", "ui_gear", "ui_bag", "ui_clock", "ui_bin"};
    Widget grid = Grid({.columns = 5}, {Wearing("ui_slot_selected", Slot("ui_build"))});
    // With the selected slot above, this makes 30 cells in 5 columns, or 6 rows, enough for the
    // list to scroll. Cells 1 to 11 hold tappable items and the rest are empty. The icons repeat
    // after seven: cell 8 shows the map again, with the amount 24.
    for (std::size_t index = 1; index < 30; ++index) {
        const Widget item = Tappable(Slot(ICONS[index % ICONS.size()], std::to_string(index * 3)));
        grid.Add({index < 12 ? item : Slot()});
    }
    return ScrollList(640, grid);
}

Widget Setting(std::string name, Widget control) {
    return Row({.gap = 40}, {Label(name), Spacer(), control});
}

// clang-format off
Widget Hud() {
    const Vec2 margin(SCREEN_MARGIN);
    return Layer("Hud", {
        Column({.gap = 4}, {
            Gauge("ui_plus", palette::CORAL, 0.8f),
            Gauge("ui_clock", palette::GOLD, 0.45f),
            Gauge("ui_info", palette::SEA_SHALLOW, 1),
        }).Pin(anchor::TOP_LEFT, margin),
        Row({
            Counter("ui_clock", "Day 12"),
            Counter("ui_star", "1,250").Add({RoundButton(Tone::Positive, "ui_plus", 56)}),
        }).Pin(anchor::TOP, {0, SCREEN_MARGIN}),
        Row({
            HudButton("ui_map", "Map"), HudButton("ui_shop", "Shop").Add({Badge()}), HudButton("ui_gear"),
        }).Pin(anchor::TOP_RIGHT, margin),
        Row({
            HudButton("ui_bag", "Bag").Add({Badge("12")}), HudButton("ui_hammer", "Craft"),
            HudButton("ui_build", "Build"), Slot("ui_star", "3"), Slot(),
        }).Pin(anchor::BOTTOM, {0, SCREEN_MARGIN}),
        JoystickPad(300).At({276, 234}, anchor::BOTTOM_LEFT),
        RoundButton(Tone::Primary, "ui_hammer", 200).Pin(anchor::BOTTOM_RIGHT, {90, 90}),
        Bubble({Paragraph("That barrel is drifting closer. Throw the hook!", BODY, 480)}).At({0, 120}),
    });
}

// The tab test needs the first tab on at the start and the second off. The drag test takes the
// first button in the item list as its entry.
Widget Workshop() {
    return WindowFrame({.title = "Workshop"}, {
        TabRow({
            Tab("Tools", "ui_hammer", true), Tab("Raft", "ui_build").Add({Badge("2")}),
            Tab("Supplies"), Tab("", "ui_star"),
        }),
        Row({.gap = 24, .stretch = true}, {
            Items(),
            Panel({
                Label("Stone hammer", HEADING),
                Paragraph("Mends what the sharks have chewed, and puts up walls.", NOTE, 520),
                Divider(),
                Well({.padding = 12}, {Row({
                    Wearing("ui_slot_accepting", Slot("ui_map", "4/2")), Slot("ui_gear", "0/1"),
                    Wearing("ui_slot_locked", Slot("ui_lock")),
                })}),
                Bar(palette::LEAF_LIGHT, {440, 44}, 0.6f)
                    .Edit<Text>([](Text& text) { text.SetText("60/100"); }, "Value"),
                Spacer(),
                Row({
                    RoundButton(Tone::Secondary, "ui_minus"), Readout("3", HEADING),
                    RoundButton(Tone::Secondary, "ui_plus"), PrimaryButton("Craft"),
                }),
            }),
        }),
    });
}

// Find takes the first control of its type, so the order of rows matters: the Music switch, which
// is on, is the Toggle that the dropdown test taps outside the list. The tests also count on the
// slider's range of 0 to 10 with a start other than 5, on "Español" as the second language, and on
// the 25 in the number box.
Widget Options() {
    return Layer("Options", {Scrim(), PopupFrame({.title = "Settings"}, {
        Panel({.gap = 12}, {
            Setting("Music", Switch(true)),
            Setting("Sounds", Switch()),
            Setting("Volume", SliderBar(0, 10, 6)),
            Setting("Language", DropdownBox({"English", "Español", "Third"})),
            Setting("Amount", NumberBox("25")),
        }),
        ScrollStrip(800, Row({
            TextButton(Tone::Gold, "250", "ui_star"), TextButton(Tone::Positive, "Free", "ui_video"),
            TextButton(Tone::Wood, "Later"), SecondaryButton("More"),
        })),
        Row({
            SecondaryButton("Cancel"), PrimaryButton("Continue"),
            PrimaryButton("Locked").Edit<MyButton>([](MyButton& button) { button.SetInteractable(false); }),
        }),
    })});
}
// clang-format on

/// Shows every widget of the kit. Set TIDEWRACK_SHOTS to a folder to get pictures of the pages.
class KitGalleryTest : public EngineTest {
protected:
    // Replaces the page on show. The old root goes first, so Find cannot meet controls of an
    // earlier page, and two frames pass before anyone reads positions. References to parts of the
    // former page must not be used after this.
    void Show(const Widget& page) {
        if (root) {
            root->Destroy();
        }
        root = SceneNode::Create("Gallery");
        root->SetActive(false);
        ScreenCanvas(0, {Art("", palette::SEA_SHALLOW.Shaded(0.85f)).Fill(), page}).BuildOn(*root);
        RunFrames(2);
    }

    // The result is dereferenced unchecked, so the page must hold a T. With several, the first one
    // found is returned.
    template <class T> T& Find() { return *root->GetComponentInChildren<T>(); }

    static Vec2 MiddleOf(SceneNode& node) { return RectTransform::Of(node).GetScreenRect().GetCenter(); }

    // Press and release fall on the same point with no frame between them; the frame afterwards
    // lets the page respond.
    void Tap(Vec2 point) {
        EventSystem::Press(0, point);
        EventSystem::Release(0, point);
        RunFrames();
    }

    // Texts must fit their boxes wherever they are, even scrolled out of sight. Controls must lie
    // on the screen unless they are inside a scroll view, where being out of sight is normal. The
    // page's name goes into the message, because one test calls this for many pages and sizes.
    void ExpectAllFits(const std::string& page) {
        // One pixel of slack on each side forgives rounding: at a width of 1280 the range is -1 to
        // 1281.
        const Rect screen{{-1, -1}, Screen::GetSize() + Vec2(2)};
        for (const Text* text : root->GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->IsOverflowing()) << page << ": " << text->GetText();
        }
        for (const Selectable* control : root->GetComponentsInChildren<Selectable>()) {
            const Rect area = control->GetRectTransform().GetScreenRect();
            const bool isOnScreen = screen.Contains(area.GetMin()) && screen.Contains(area.GetMax());
            EXPECT_TRUE(isOnScreen || control->GetComponentInParent<ScrollView>())
                << page << ": " << control->GetNode().GetPath();
        }
    }

    void SavePicture(const std::string& name) {
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            // The renderer needs a graphics context, so the context is made first and, being
            // declared first, is also destroyed last. Without the variable neither is created, and
            // the tests need no graphics.
            const OffscreenContext context(Screen::GetWidth(), Screen::GetHeight());
            Renderer renderer;
            renderer.DrawFrame();
            renderer.ReadPixels().SavePng(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    Ref<SceneNode> root;
};

TEST_F(KitGalleryTest, EveryPageFitsEveryScreenShape) {
    const std::array<std::pair<std::string, Widget>, 3> pages{
        {{"hud", Hud()}, {"window", Layer("Page", {Hud(), Workshop()})}, {"popup", Options()}}};
    // Each page is built once and then resized, so the check also covers a layout that has to
    // adapt to a new screen, not only one built for it. The three widths differ, so the width
    // alone makes a picture's name unique within its page.
    for (const auto& [name, page] : pages) {
        Show(page);
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
            Screen::SetSize(width, height);
            RunFrames();
            const std::string label = name + "-" + std::to_string(width);
            ExpectAllFits(label);
            SavePicture(label);
        }
    }
}

TEST_F(KitGalleryTest, DraggingAnEntryScrollsItsListAndDoesNotClickIt) {
    Show(Workshop());
    auto& list = Find<ScrollView>();
    auto& entry = *list.GetComponentInChildren<MyButton>();
    int clicks = 0;
    entry.onClick.Add({this, [&] { ++clicks; }});
    const Vec2 start = MiddleOf(entry.GetNode());
    // A plain tap first proves that the entry can be clicked and that a tap does not scroll.
    // Otherwise the missing click after the drag would prove nothing.
    Tap(start);
    ASSERT_EQ(clicks, 1);
    ASSERT_FLOAT_EQ(list.GetNormalizedPosition().y, 1);

    // The press begins on the entry, and the moves add up to 30 pixels. That turns it into a
    // scroll: the position leaves its start at 1, and the release no longer counts as a click.
    EventSystem::Press(0, start);
    EventSystem::Move(0, start + Vec2(0, 15));
    EventSystem::Move(0, start + Vec2(0, 30));
    EventSystem::Release(0, start + Vec2(0, 30));
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(list.GetNormalizedPosition().y, 1);
}

TEST_F(KitGalleryTest, TabsKeepExactlyOneOn) {
    Show(Workshop());
    const std::vector<Toggle*> tabs = Find<ToggleGroup>().GetToggles();
    std::vector<bool> notices;
    tabs[0]->onValueChanged.Add({this, [&](bool isOn) { notices.push_back(isOn); }});
    tabs[1]->onValueChanged.Add({this, [&](bool isOn) { notices.push_back(isOn); }});
    Tap(MiddleOf(tabs[1]->GetNode()));
    // The second tap hits the tab that is already on. It must neither turn it off nor send another
    // notice, so the list holds just the old tab's false, followed by the new tab's true.
    Tap(MiddleOf(tabs[1]->GetNode()));
    EXPECT_EQ(notices, (std::vector{false, true}));
    EXPECT_TRUE(tabs[1]->onMark->IsActiveSelf());
    EXPECT_FALSE(tabs[0]->onMark->IsActiveSelf());
}

TEST_F(KitGalleryTest, DropdownTakesARowAndClosesOnATapOutside) {
    Show(Options());
    auto& dropdown = Find<Dropdown>();
    Tap(MiddleOf(dropdown.GetNode()));
    SavePicture("dropdown");
    // Rows count from 0, so child 1 is the second language and the value becomes 1.
    Tap(MiddleOf(dropdown.rows->GetChild(1)));
    EXPECT_EQ(dropdown.GetValue(), 1);
    EXPECT_EQ(dropdown.captionText->GetText(), "Español");

    Tap(MiddleOf(dropdown.GetNode()));
    ASSERT_TRUE(dropdown.list->GetNode().IsActiveSelf());
    // The switch lies outside the open list. The tap closes the list and goes no further: the
    // switch, on from the start, is still on.
    Tap(MiddleOf(Find<Toggle>().GetNode()));
    EXPECT_FALSE(dropdown.list->GetNode().IsActiveSelf());
    EXPECT_TRUE(Find<Toggle>().IsOn());
}

TEST_F(KitGalleryTest, SliderAndNumberFieldTakeInput) {
    Show(Options());
    auto& slider = Find<Slider>();
    // The slider starts at 6 on a range of 0 to 10, so a tap in its middle must bring it to 5.
    Tap(MiddleOf(slider.GetNode()));
    EXPECT_NEAR(slider.GetValue(), 5, 0.01f);

    auto& field = Find<NumberField>();
    Tap(MiddleOf(field.GetNode()));
    // Starting from 25, Backspace leaves 2. Of "x7-" only the 7 is accepted, which makes 27, and
    // Enter ends the typing, so the 9 is ignored. The keys are queued, and the frames that follow
    // work them off.
    Input::QueueKey(Key::Backspace, true);
    Input::QueueText("x7-");
    Input::QueueKey(Key::Enter, true);
    Input::QueueText("9");
    RunFrames(3);
    EXPECT_EQ(field.GetNumber(), 27);
}

TEST_F(KitGalleryTest, ATemplateKeepsItsShapeWhereverItIsPlaced) {
    Ref<SceneNode> list;
    // Bind fills the reference while Show builds the page, so the list can be used only after this
    // call.
    Show(WindowFrame({}, {ScrollList(2000, Column({}).Bind(list))}));
    Template::Register("Entry", [](SceneNode& node) { Panel({PrimaryButton("Take")}).BuildOn(node); });
    for (int count = 0; count < 12; ++count) {
        Template::Get("Entry")->Instantiate({.parent = list.Get()});
    }
    SceneNode& loose = Template::Get("Entry")->Instantiate({.parent = root.Get()});
    RunFrames();
    // Compares the last of twelve entries in the list with one placed straight under the root.
    // Equal sizes mean that neither the new parent nor the crowd of siblings squeezed the
    // template.
    EXPECT_EQ(RectTransform::Of(list->GetChild(11)).GetSize(), RectTransform::Of(loose).GetSize());
    ExpectAllFits("a list taller than the screen");
}

TEST_F(KitGalleryTest, BindingAMissingPartIsReportedByName) {
    Ref<Text> text;
    // The slot is made without a caption, so the search for that part fails during the build, and
    // the message has to give both the type and the name.
    Show(Slot().Bind(text, "Caption"));
    ExpectError("has no Text in a part named Caption");
}

} // namespace
} // namespace tide::kit
