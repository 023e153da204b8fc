/*
 * Drives the event system with queued finger input and checks which nodes hear of it, and in what
 * order. Handlers built on Recorder write their node's name and the event into one shared journal,
 * which the tests compare as a whole. Down, Move and Up run a frame after queueing, so the journal
 * is up to date when they return. Other tests ask directly for the hits at a point, or read back
 * the state of a joystick or scroll view.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Component {
    void Note(const std::string& what) { journal->push_back(GetNode().GetName() + " " + what); }

    // Has to be set before the first event arrives, as Note does not check it; AddBox sets it as
    // it adds the handler.
    std::vector<std::string>* journal = nullptr;
};

struct Pressed : Recorder, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Dragged : Recorder, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct DroppedOn : Recorder, IDropHandler {
    void OnDrop(const PointerEvent& event) override {
        // Records whether the press could still have become a click when the drop arrived.
        Note("takes " + event.dragged->GetName() + (event.eligibleForClick ? "" : ", not eligible"));
    }
};

/// Points are in reference pixels from the middle of a 1280x720 screen.
class PointerRoutingTest : public EngineTest {
protected:
    PointerRoutingTest() { root.AddComponent<Canvas>(); }

    template <class... Handlers>
    SceneNode& AddBox(SceneNode& parent, std::string name, Vec2 position, float size = 100) {
        SceneNode& node = parent.AddChild(std::move(name));
        RectTransform::Of(node).SetSize(Vec2(size)).SetAnchoredPosition(position);
        // The Graphic is what a point can hit, so a box without handlers still blocks what lies
        // below it.
        node.AddComponent<Graphic>();
        ((node.AddComponent<Handlers>().journal = &journal), ...);
        return node;
    }

    // 1280 pixels show 1920 reference units, hence two thirds: (300, 0) becomes (840, 360).
    static Vec2 ToScreen(Vec2 point) { return point * (2.f / 3) + Vec2(640, 360); }

    void Down(int finger, Vec2 point) {
        Input::QueueFingerDown(finger, ToScreen(point));
        RunFrames();
    }
    void Move(int finger, Vec2 point) {
        Input::QueueFingerMove(finger, ToScreen(point));
        RunFrames();
    }
    void Up(int finger, Vec2 point) {
        Input::QueueFingerUp(finger, ToScreen(point));
        RunFrames();
    }

    std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const SceneNode* node : EventSystem::RaycastAll(ToScreen(point))) {
            names.push_back(node->GetName());
        }
        return names;
    }

    SceneNode& root = SceneNode::Create("Canvas");
    std::vector<std::string> journal;
};

TEST_F(PointerRoutingTest, TwoFingersKeepTheirOwnTargets) {
    // The icon has no handlers, so a press on it goes up to its parent.
    AddBox(AddBox<Pressed>(root, "left", {-300, 0}), "icon", {});
    AddBox<Pressed>(root, "right", {300, 0});
    Down(0, {-300, 0});
    Down(1, {300, 0});
    Up(0, {-290, 10});
    // Finger 1 lifts over the left box. The right one gets the release of its own press but no
    // click, and the left one hears nothing of that finger.
    Up(1, {-300, 0});
    EXPECT_THAT(journal, ElementsAre("left down", "right down", "left up", "left click", "right up"));
}

TEST_F(PointerRoutingTest, DragAndDropComeInOrderAfterTheThreshold) {
    AddBox<Pressed, Dragged>(root, "item", {});
    AddBox<DroppedOn>(root, "slot", {300, 0});
    Down(0, {});
    // Five units stay below the threshold, so this move leaves no trace in the journal. The next
    // one yields both the begin and the first drag.
    Move(0, {5, 0});
    Move(0, {300, 0});
    Up(0, {300, 0});
    EXPECT_THAT(journal, ElementsAre("item down", "item begin", "item drag", "item up", "slot takes item",
                                     "item end"));
}

TEST_F(PointerRoutingTest, ADragOfTheParentEndsTheChildsPress) {
    // The entry handles presses but no drags, so the list above it takes the drag. That ends the
    // entry's press early, before the first drag, and the drop then counts as not eligible for a
    // click. The list is also under the finger on release, so it takes its own drop.
    AddBox<Pressed>(AddBox<Dragged, DroppedOn>(root, "list", {}, 400), "entry", {});
    Down(0, {});
    Move(0, {30, 0});
    Up(0, {30, 0});
    EXPECT_THAT(journal, ElementsAre("entry down", "list begin", "entry up", "list drag",
                                     "list takes list, not eligible", "list end"));
}

TEST_F(PointerRoutingTest, BlockersLockedGroupsAndLostTargetsGiveNoClick) {
    SceneNode& node = AddBox(root, "button", {});
    int clicks = 0;
    node.AddComponent<Button>().onClick.Add({this, [&] { ++clicks; }});
    const auto tap = [this] {
        Down(0, {});
        Up(0, {});
    };

    // Added later, so it lies on top. It has no handler, yet the tap must not fall through it to
    // the button.
    SceneNode& blocker = AddBox(root, "blocker", {});
    tap();
    blocker.Destroy();
    auto& group = root.AddComponent<CanvasGroup>();
    group.interactable = false;
    tap();
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    tap();
    // The button is gone between press and release, so the count stays at the 1 from the tap
    // before.
    Down(0, {});
    node.Destroy();
    Up(0, {});
    EXPECT_EQ(clicks, 1);
}

/// A quick second tap in the same spot belongs with the first: what came under the spot after the first
/// lifted, slid there or brought up there by that tap, takes neither its press nor its click, and what the
/// tap brought up takes no third tap of the run either; what stood there and was not brought up anew takes
/// it, as does a part of it that the tap brought up, and so does anything once the moment has passed, a
/// little further off, or shown there later by something else.
TEST_F(PointerRoutingTest, AQuickSecondTapReachesNothingThatCameUnderItsSpot) {
    struct Answer : Component, IPointerClickHandler {
        std::function<void()> answer;
        void OnPointerClick(const PointerEvent&) override { answer(); }
    };
    enum class Shown { InAnswer, Later };
    struct Case {
        const char* name;
        // The helpers below capture nothing, which is what lets them convert to plain function
        // pointers.
        void (*answer)(SceneNode& tapped, SceneNode& other);
        Shown when;
        bool isOtherAside; ///< Shown from the start, beside the spot.
        double pause;
        Vec2 secondAt;
        std::vector<std::string> heard; ///< From the second tap on.
        bool isOtherInside = false;     ///< A part of the tapped one, as a button's shade.
    };
    const auto showOther = [](SceneNode& tapped, SceneNode& other) {
        tapped.SetActive(false);
        other.SetActive(true);
    };
    const auto showAgain = [](SceneNode& tapped, SceneNode&) { tapped.SetActive(false).SetActive(true); };
    const auto slideOther = [](SceneNode& tapped, SceneNode& other) {
        tapped.SetActive(false);
        RectTransform::Of(other).SetAnchoredPosition({});
    };
    const auto nothing = [](SceneNode&, SceneNode&) {};
    const auto showPart = [](SceneNode&, SceneNode& part) { part.SetActive(true); };
    const std::vector<std::string> otherTapped{"other down", "other up", "other click"};
    const Case cases[]{
        {"another shown there", showOther, Shown::InAnswer, false, 0.1, {}, {}},
        {"the same shown again", showAgain, Shown::InAnswer, false, 0.1, {}, {}},
        {"another slid there", slideOther, Shown::InAnswer, true, 0.1, {}, {}},
        {"the same left standing",
         nothing,
         Shown::InAnswer,
         false,
         0.1,
         {},
         {"tapped down", "tapped up", "tapped click"}},
        {"another shown, after the moment", showOther, Shown::InAnswer, false, 0.4, {}, otherTapped},
        {"another shown, further off", showOther, Shown::InAnswer, false, 0.1, {60, 0}, otherTapped},
        {"the same shown again later",
         showAgain,
         Shown::Later,
         false,
         0.1,
         {},
         {"tapped down", "tapped up", "tapped click"}},
        {"a part of it shown there", showPart, Shown::InAnswer, false, 0.1, {}, otherTapped, true},
    };
    for (const Case& test : cases) {
        SceneNode& holder = root.AddChild("Holder");
        RectTransform::Of(holder).SetSize({1280, 720});
        SceneNode& tapped = AddBox<Pressed>(holder, "tapped", {});
        // Twice as large as the tapped box, so it also covers the tap at 60, where the tapped box
        // has already ended at 50. Set aside at 300, it starts at 200 and leaves the spot free.
        SceneNode& other = AddBox<Pressed>(test.isOtherInside ? tapped : holder, "other",
                                           {test.isOtherAside ? 300.f : 0.f, 0}, 200);
        other.SetActive(test.isOtherAside);
        const auto answer = [&] { test.answer(tapped, other); };
        tapped.AddComponent<Answer>().answer = [&] {
            // InAnswer makes the change inside the click itself, so it counts as brought up by the
            // tap. Later makes the same change after the tap has been handled, which must not hold
            // back the next one.
            if (test.when == Shown::InAnswer) {
                answer();
            }
        };
        Down(0, {});
        Up(0, {});
        if (test.when == Shown::Later) {
            answer();
        }
        RunSeconds(test.pause);
        // Drops the first tap from the record, so that heard starts with the second.
        journal.clear();
        Down(0, test.secondAt);
        Up(0, test.secondAt);
        // Where the second tap was rightly lost on something newly shown, a third one in the same
        // run must be lost too. The box that slid there was shown all along, so it is left out
        // here.
        if (!test.isOtherAside && test.heard.empty()) {
            Down(0, test.secondAt);
            Up(0, test.secondAt);
        }
        EXPECT_EQ(journal, test.heard) << test.name;
        holder.Destroy();
        // Lets the moment of a quick tap pass, so that the first tap of the next case does not
        // count as a second one.
        RunSeconds(1);
    }
}

/// A quick second press that is held on is no second tap but a hold: once the moment of a tap has passed,
/// what came under the spot takes it, as the weapon button that comes up where the hand button was.
TEST_F(PointerRoutingTest, AQuickSecondPressHeldOnIsTakenByWhatCameUnderIt) {
    struct Answer : Component, IPointerClickHandler {
        std::function<void()> answer;
        void OnPointerClick(const PointerEvent&) override { answer(); }
    };
    SceneNode& tapped = AddBox<Pressed>(root, "tapped", {});
    SceneNode& other = AddBox<Pressed>(root, "other", {}, 200);
    other.SetActive(false);
    tapped.AddComponent<Answer>().answer = [&] {
        tapped.SetActive(false);
        other.SetActive(true);
    };
    Down(0, {});
    Up(0, {});
    RunSeconds(0.1);
    journal.clear();
    Down(0, {});
    EXPECT_TRUE(journal.empty()) << "a quick press is held back at first";
    // Waits past the limit with the finger still down. The press that was held back is delivered
    // now, and from here on it ends like an ordinary one, click included.
    RunSeconds(EventSystem::QUICK_TAP_SECONDS + 0.1);
    EXPECT_EQ(journal, std::vector<std::string>{"other down"});
    Up(0, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"other down", "other up", "other click"}));
}

/// A press passed from a cover to what lies beneath goes on there as one that came down there would, drag and
/// all, but its release clicks neither; another finger's press stays where it is.
TEST_F(PointerRoutingTest, APressPassedOnEndsThereWithoutAClick) {
    SceneNode& button = AddBox<Pressed, Dragged>(root, "button", {});
    SceneNode& cover = AddBox<Pressed, Dragged>(button, "cover", {});
    AddBox<Pressed>(root, "other", {300, 0});
    Down(0, {});
    Down(1, {300, 0});
    // Happens while both fingers are down. The cover gets its release and the button a press,
    // without a click for the cover; the cover can then be hidden without leaving a press open.
    EventSystem::PassPresses(cover, button);
    cover.SetActive(false);
    // 30 units exceed the drag threshold, so the button also gets a full drag from a press that
    // began elsewhere.
    Move(0, {30, 0});
    Up(0, {});
    Up(1, {300, 0});
    EXPECT_THAT(journal, ElementsAre("cover down", "other down", "cover up", "button down", "button begin",
                                     "button drag", "button up", "button end", "other up", "other click"));
}

TEST_F(PointerRoutingTest, HitsFollowOrderMasksAndGroups) {
    SceneNode& window = AddBox(root, "window", {});
    window.AddComponent<RectMask>();
    SceneNode& wide = AddBox(window, "wide", {}, 400);
    SceneNode& cover = AddBox(root, "cover", {});
    EXPECT_THAT(HitsAt({}), ElementsAre("cover", "wide", "window"));
    // The wide box reaches to 200, but the mask of its parent ends at 50.
    EXPECT_THAT(HitsAt({150, 0}), IsEmpty());

    auto& raised = wide.AddComponent<Canvas>();
    // With its own sorting order the box rises above the cover and also leaves the mask, so it can
    // be hit at 150.
    raised.overrideSorting = true;
    raised.sortingOrder = 1;
    EXPECT_THAT(HitsAt({}), ElementsAre("wide", "cover", "window"));
    EXPECT_THAT(HitsAt({150, 0}), ElementsAre("wide"));

    // The group acts on the raised box as well, although that has a canvas of its own.
    window.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_THAT(HitsAt({}), ElementsAre("cover"));
    // Scaled to nothing, a box has no area left to hit.
    cover.SetLocalScale(0);
    EXPECT_THAT(HitsAt({}), IsEmpty());
}

TEST_F(PointerRoutingTest, AThingThatAMaskCutsToASliverAtItsEdgeTakesNoTaps) {
    SceneNode& list = AddBox(root, "list", {});
    list.AddComponent<RectMask>();
    // Reaches from 47 to 147 while the mask ends at 50, so 3 of its 100 units show. The half box
    // shows 50 and can be hit. The content shows just a tenth of its height, but that fills the
    // whole list, so a small share alone must not rule a thing out.
    AddBox(list, "sliver", {0, 97});
    AddBox(list, "half", {0, -50});
    AddBox(list, "content", {0, 300}, 1000);
    EXPECT_THAT(HitsAt({0, 49}), ElementsAre("content", "list"));
    EXPECT_THAT(HitsAt({0, -25}), ElementsAre("content", "half", "list"));
}

TEST_F(PointerRoutingTest, AWorldCanvasIsHitThroughItsCamera) {
    auto& camera = SceneNode::Create("Camera").SetPosition({0, 5, -5}).LookAt({}).AddComponent<Camera>();
    // Kept inactive until the canvas knows its space and camera. At a scale of 0.01 the plate is
    // one unit wide and reaches from 0.5 to 1.5 along x, so 1.4 hits and 1.6 misses.
    SceneNode& sign = SceneNode::Create("Sign").SetPosition({1, 0, 0}).SetLocalScale(0.01f).SetActive(false);
    auto& canvas = sign.AddComponent<Canvas>();
    canvas.space = CanvasSpace::World;
    canvas.worldCamera = camera;
    SceneNode& plate = AddBox(sign.SetActive(true), "plate", {});
    EXPECT_EQ(EventSystem::Raycast(camera.WorldToScreenPoint({1.4f, 0.4f, 0})), &plate);
    EXPECT_EQ(EventSystem::Raycast(camera.WorldToScreenPoint({1.6f, 0, 0})), nullptr);
}

TEST_F(PointerRoutingTest, TargetsGatheredOnceAnswerEachPointAsTheirOwnShapesAndCanvasesDo) {
    SceneNode& window = AddBox(root, "window", {});
    window.AddComponent<RectMask>();
    auto& raised = AddBox(window, "wide", {}, 400).AddComponent<Canvas>();
    raised.overrideSorting = true;
    raised.sortingOrder = 1;
    AddBox(root, "cover", {});
    AddBox(root, "turned", {300, 200}).SetLocalRotation(AngleAxis(45, {0, 0, 1}));
    AddBox(root, "padded", {-300, 200}).GetComponent<Graphic>()->touchMargin = 20;
    auto& camera = SceneNode::Create("Camera").SetPosition({0, 5, -5}).LookAt({}).AddComponent<Camera>();
    SceneNode& sign = SceneNode::Create("Sign").SetPosition({1, 0, 0}).SetLocalScale(0.01f).SetActive(false);
    auto& world = sign.AddComponent<Canvas>();
    world.space = CanvasSpace::World;
    world.worldCamera = camera;
    AddBox(sign.SetActive(true), "plate", {});
    // Drops the depth and keeps the point on the screen, so these points can stand in one list
    // with those from ToScreen.
    const auto onSign = [&camera](Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)); };

    // Made after the whole scene is in place, since the targets are gathered once and then asked
    // about several points.
    const EventSystem::Targets targets;
    // A turned box is hit within its own outline, not the upright box around it; a margin widens the hit.
    for (const auto& [point, hit] : {std::pair{ToScreen({}), "wide"},
                                     {ToScreen({0, 250}), ""},
                                     {ToScreen({360, 200}), "turned"},
                                     {ToScreen({345, 245}), ""},
                                     {ToScreen({-235, 200}), "padded"},
                                     {ToScreen({-225, 200}), ""},
                                     {onSign({1.4f, 0.4f, 0}), "plate"},
                                     {onSign({1.6f, 0, 0}), ""}}) {
        // The turned box reaches about 71 along the axes, so 60 to the side hits, while 45 both
        // ways misses although the upright box would contain it. The padded box ends at -250 and
        // its margin of 20 moves that to -230, between the two points.
        const SceneNode* node = targets.Raycast(point);
        EXPECT_EQ(node ? node->GetName() : "", hit) << point.x << "," << point.y;
    }
}

TEST_F(PointerRoutingTest, AJoystickSteersBeyondItsDeadZoneAndCentresOnRelease) {
    SceneNode& pad = AddBox(root, "pad", {-400, -200}, 200);
    auto& joystick = pad.AddComponent<Joystick>();
    joystick.background = RectTransform::Of(pad);
    joystick.handle = RectTransform::Of(pad.AddChild("handle"));
    joystick.deadZone = 0.2f;
    // The pad has a radius of 100, so 10 to the side is 0.1 and lies within the dead zone of 0.2.
    // Beyond it the value is not rescaled: 50 gives 0.5.
    Down(0, {-390, -200});
    EXPECT_EQ(joystick.GetDirection(), Vec2());
    Move(0, {-350, -200});
    EXPECT_NEAR(joystick.GetHorizontal(), 0.5f, 0.001f);
    Move(0, {-400, 300});
    // The finger is 500 above the centre, but the handle stops at the rim.
    EXPECT_NEAR(joystick.handle->GetAnchoredPosition().y, 100, 0.01f);
    Up(0, {-400, 300});
    EXPECT_EQ(joystick.GetDirection(), Vec2());
}

TEST_F(PointerRoutingTest, AScrollViewGlidesAndComesToRestWithinItsZoomedContent) {
    SceneNode& window = AddBox(root, "view", {}, 400);
    SceneNode& map = AddBox(window, "map", {}, 1000);
    auto& view = window.AddComponent<ScrollView>();
    view.content = RectTransform::Of(map);
    Down(0, {});
    // Several moves in a row give the view a speed to glide on with after the release. They run
    // diagonally, yet the content must end up with no sideways shift.
    for (const float y : {30.f, 60.f, 90.f, 120.f}) {
        Move(0, {y, y});
    }
    Up(0, {120, 120});
    RunSeconds(3);
    // Content of 1000 in a window of 400 can move by 300 either way. At 300 its lower edge meets
    // the window's, which is a normalized position of 0.
    EXPECT_EQ(Vec2(map.GetLocalPosition()), Vec2(0, 300));
    EXPECT_EQ(view.GetNormalizedPosition().y, 0);

    map.SetLocalScale(0.5f);
    RunSeconds(1);
    // At half scale the content is 500 high and may move by 50, so the view has to pull it back
    // from 300.
    EXPECT_EQ(map.GetLocalPosition().y, 50);
}

TEST_F(PointerRoutingTest, AScrollViewRevealsAnEntryByTheShortestWay) {
    SceneNode& window = AddBox(root, "view", {}, 400);
    SceneNode& list = AddBox(window, "list", {}, 1000);
    auto& view = window.AddComponent<ScrollView>();
    view.content = RectTransform::Of(list);
    // The window shows 200 either way. The first entry ends at 450, so the list drops by 250 to
    // bring that edge to 200. The second then lies between 0 and 100 and needs no move. The third
    // begins at -350, and 150 brings it to the lower edge at -200.
    for (const auto& [entryHeight, listHeight] :
         {std::pair{400.f, -250.f}, {300.f, -250.f}, {-300.f, 150.f}}) {
        view.Reveal(RectTransform::Of(AddBox(list, "entry", {0, entryHeight}, 100)));
        EXPECT_NEAR(list.GetLocalPosition().y, listHeight, 0.01f);
    }
}

} // namespace
} // namespace tide
