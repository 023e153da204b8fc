/*
 * Turns the castaway's intentions into touches and key presses on the Driver, and lets game time
 * pass in between. Nearly every action ends in Wait, which is where death and the deadline are
 * noticed and thrown as Stuck. Allow belongs before the first wait, because the deadline starts at
 * zero. Taps by name or text first work off the tutorial's hints, then scroll the target into view
 * and touch its middle. Walking follows the corners of a navigation path by holding W, A, S and D,
 * and the set of held keys makes sure that the game hears only of changes.
 */
#include "support/castaway/Hands.h"

#include "drive/driver/Survey.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/navigation/NavMesh.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "platform/backend/Backend.h"
#include "support/TutorialPupil.h"
#include "support/castaway/Senses.h"

#include <fmt/format.h>

namespace tide::castaway {

namespace {

/// What a person takes to see what a tap did and to find the next thing.
constexpr double TAP_SECONDS = 0.6;
constexpr double GLANCE_SECONDS = 0.1;
constexpr double STRIDE_SECONDS = 0.05;

// He may start anywhere, even in the water, but the goal is moved to dry land. A dry path is taken
// if it is complete, and otherwise one over whatever can be crossed. If either end has no walkable
// spot within six units, the path is the goal itself, in a straight line.
std::vector<Vec3> FindPath(Vec3 goal) {
    constexpr float SEARCH_RADIUS = 6;
    const NavMeshFilter dryLand{.agentTypeId = NavMesh::FindAgentType("Humanoid").value(), .areaMask = 1};
    const NavMeshFilter anywhere{.agentTypeId = dryLand.agentTypeId};
    const auto from = NavMesh::SamplePosition(GetHeroPosition(), SEARCH_RADIUS, anywhere);
    const auto to = NavMesh::SamplePosition(goal, SEARCH_RADIUS, dryLand);
    if (!from || !to) {
        return {goal};
    }
    const NavMeshPath dry = NavMesh::CalculatePath(*from, *to, dryLand);
    return dry.status == PathStatus::Complete ? dry.corners
                                              : NavMesh::CalculatePath(*from, *to, anywhere).corners;
}

// A dialogue bubble may stay open: it neither keeps the screen from counting as clear nor gets
// closed.
bool IsInTheWay(const std::string& windowType) {
    return windowType != "DialogueBubble";
}

/// Whether most of a thing shows, as a player scrolls a list before he taps what is in it: a card scrolled to
/// a strip at the list's edge takes no tap.
bool IsMostlyInView(const SceneNode& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    if (!rect) {
        return FindMiddle(node).has_value();
    }
    const Vec2 whole = rect->GetScreenRect().size;
    for (const UiItem& item : ListShown()) {
        if (item.node == &node) {
            // At least half must show both ways: of a card 200 by 100, a strip of 200 by 40 fails
            // (80 < 100) and 200 by 50 passes.
            return 2 * item.rect.size.x >= whole.x && 2 * item.rect.size.y >= whole.y;
        }
    }
    return FindMiddle(node).has_value();
}

// Having no window open is not enough: the bag button must show too, which tells the plain game
// view from a mode that hides it.
bool IsScreenClear() {
    return std::ranges::none_of(ListOpenWindows(), IsInTheWay) && IsShown("BagButton");
}

} // namespace

// Counts from now, and replaces an earlier deadline instead of adding to it.
void Hands::Allow(double minutes) {
    _deadlineMinutes = GetMinutesOnClock() + minutes;
}

double Hands::GetMinutesOnClock() {
    return static_cast<double>(Backend::GetServerTime()) / 60;
}

void Hands::Note(const std::string& deed) {
    using enum HeroStatType;
    // Only a repeat of the latest deed is dropped: A, A, B, A leaves three lines.
    if (std::exchange(_lastDeed, deed) != deed) {
        _diary += fmt::format("{:5.1f} min left, health {}, water {}, food {}, energy {}: {}\n",
                              _deadlineMinutes - GetMinutesOnClock(), GetStatus(Health), GetStatus(Water),
                              GetStatus(Food), CountCarried(ENERGY), deed);
    }
}

// Time passes first and is checked afterwards. The monitor is asked about death only while there
// is a hero, since there is none during a change of scene.
void Hands::Wait(double seconds) {
    _game.Wait(seconds);
    if (GetMinutesOnClock() > _deadlineMinutes) {
        throw Stuck("Out of time");
    }
    if (HasHero() && Monitor().IsDead()) {
        throw Stuck("Dead");
    }
}

// Tests before it waits, so a condition that already holds costs no time. The condition runs once
// more for the result and must bear being called repeatedly.
bool Hands::WaitUntil(const Condition& condition, double patienceSeconds) {
    for (double waited = 0; waited < patienceSeconds && !condition(); waited += GLANCE_SECONDS) {
        Wait(GLANCE_SECONDS);
    }
    return condition();
}

void Hands::AwaitHero() {
    // This is the driver's own wait, so the deadline is not checked until the hero is there.
    if (!_game.WaitUntil(HasHero)) {
        throw Stuck("The hero does not appear");
    }
    Wait(2);
    ClearScreen();
}

void Hands::Restart() {
    _game.Restart();
    AwaitHero();
}

void Hands::Tap(Vec2 point) {
    _game.Tap(point);
    Wait(TAP_SECONDS);
}

// Hints are read before the lookup, because obeying them can change the screen and what is found
// on it.
bool Hands::Tap(std::string_view pathSuffix) {
    ReadHints();
    const std::vector<SceneNode*> nodes = FindNodesAt(pathSuffix);
    return !nodes.empty() && Tap(*nodes.front());
}

bool Hands::TapText(std::string_view text) {
    ReadHints();
    const std::optional<UiItem> item = FindText(text);
    return item && Tap(*item->node);
}

bool Hands::Tap(const SceneNode& node) {
    ScrollTo(node);
    const std::optional<Vec2> point = FindMiddle(node);
    if (point) {
        Tap(*point);
    }
    return point.has_value();
}

void Hands::ScrollTo(const SceneNode& node) {
    constexpr int MOST_SWIPES = 12;
    constexpr float SWIPE_PIXELS = 150;
    // As long as a swiped list takes to glide to rest, which a player waits for before he taps what it shows:
    // a tap on a list that still glides only stops it.
    constexpr double GLIDE_SECONDS = 1.2;
    const auto* list = node.GetComponentInParent<ScrollView>();
    for (int swipe = 0; list && swipe < MOST_SWIPES && !IsMostlyInView(node); ++swipe) {
        // A list that has closed meanwhile leaves nothing to swipe.
        const std::optional<Vec2> listMiddle = FindMiddle(list->GetNode());
        if (!listMiddle) {
            return;
        }
        const Vec2 middle = *listMiddle;
        // Scene heights grow upward and screen heights downward, hence the minus. For an entry
        // below the list's middle the way is (0, 1), so the finger moves 150 pixels up and the
        // entry rises with it.
        const Vec3 way = glm::normalize(list->GetNode().GetPosition() - node.GetPosition());
        Drag(middle, middle + Vec2(way.x, -way.y) * SWIPE_PIXELS);
        Wait(GLIDE_SECONDS);
    }
}

void Hands::Drag(Vec2 from, Vec2 to) {
    _game.Drag(from, to, TAP_SECONDS);
    Wait(TAP_SECONDS);
}

// The finger stays down until the condition holds or patience runs out; the caller has to look
// which of them it was.
void Hands::Hold(Vec2 point, const Condition& isDone, double patienceSeconds) {
    _game.Down(0, point);
    WaitUntil(isDone, patienceSeconds);
    _game.Up(0);
}

// The move is cut into eight steps of 0.075 seconds, so that the game sees a drag and not a jump.
// From (100, 100) to (500, 100) the first step ends at (150, 100).
void Hands::DragAndHold(Vec2 from, Vec2 to, const Condition& isDone, double patienceSeconds) {
    constexpr int STEPS = 8;
    _game.Down(0, from);
    for (int step = 1; step <= STEPS; ++step) {
        Wait(TAP_SECONDS / STEPS);
        _game.Move(0, glm::mix(from, to, static_cast<float>(step) / STEPS));
    }
    WaitUntil(isDone, patienceSeconds);
    _game.Up(0);
    Wait(TAP_SECONDS);
}

// Obeying one hint may bring up the next, so this goes on until neither text nor pointer is left.
// Only a Stuck from a wait or from the pupil cuts it short.
void Hands::ReadHints() {
    while (TutorialPupil::IsTextShown() || TutorialPupil::FindPointer()) {
        TutorialPupil(_game).Obey();
        Wait(TAP_SECONDS);
    }
}

// Closes one thing per round and reads hints again after it, as closing may bring up new ones.
// With nothing to close, the round just waits for the screen to settle.
void Hands::ClearScreen() {
    constexpr int MOST_TAPS = 40;
    ReadHints();
    for (int taps = 0; !IsScreenClear(); ++taps) {
        if (taps == MOST_TAPS) {
            throw Stuck("The screen cannot be cleared");
        }
        if (!CloseForemost()) {
            Wait(TAP_SECONDS);
        }
        ReadHints();
    }
}

bool Hands::CloseForemost() {
    const std::vector<UiItem> items = ListUi();
    // The order of names decides: if both Cancel and Close are on the screen, Cancel is tapped,
    // whichever is in front.
    for (const char* name : {"Cancel", "Close", "PageTurner"}) {
        const auto found = std::ranges::find_if(
            items, [name](const UiItem& item) { return item.isButton && item.node->GetName() == name; });
        if (found != items.end()) {
            Tap(found->rect.GetCenter());
            return true;
        }
    }
    // A popup without such a button closes at a tap beside it.
    if (std::ranges::any_of(ListOpenWindows(), IsInTheWay)) {
        Tap(Vec2(4, 360));
        return true;
    }
    return false;
}

// The result is judged by the distance at the end, not by whether the path was finished. Every way
// out of the loops passes ReleaseKeys, so he does not run on afterwards.
bool Hands::WalkTo(Vec3 goal, float nearEnough, const Condition& isInterrupted) {
    constexpr float CORNER_RADIUS = 0.25f;
    constexpr double SLOWEST_SPEED = 1.5;
    const auto mustStop = [&] {
        return !HasHero() || GetDistanceTo(goal) <= nearEnough || (isInterrupted && isInterrupted());
    };
    for (const Vec3 corner : FindPath(goal)) {
        // A way out may take him before the goal, and then there is no hero to walk on.
        if (mustStop()) {
            break;
        }
        // Time allowed for one corner: at 3 units it is 0.5 + 3 / 1.5 = 2.5 seconds. If he is held
        // up longer, he gives up this corner and tries the next.
        double secondsLeft = 0.5 + GetDistanceTo(corner) / SLOWEST_SPEED;
        for (; secondsLeft > 0 && !mustStop() && GetDistanceTo(corner) > CORNER_RADIUS;
             secondsLeft -= STRIDE_SECONDS) {
            SteerToward(corner);
            Wait(STRIDE_SECONDS);
        }
    }
    ReleaseKeys();
    return HasHero() && GetDistanceTo(goal) <= nearEnough;
}

void Hands::StepToward(Vec3 goal, double seconds) {
    SteerToward(goal);
    Wait(seconds);
    ReleaseKeys();
}

// Picks the nearest of eight directions, with 0.38 as about the sine of 22.5 degrees. A goal 3 to
// the right and 4 ahead is 5 away, so the least is 1.9 and both D and W go down; at 1 and 4 the
// least is about 1.57 and W alone does. On the goal itself no key is held.
void Hands::SteerToward(Vec3 goal) {
    constexpr float SINE_OF_HALF_AN_OCTANT = 0.38f;
    const Vec3 way = goal - GetHeroPosition();
    const float least = GetDistanceTo(goal) * SINE_OF_HALF_AN_OCTANT;
    SetKey(Key::D, way.x > least);
    SetKey(Key::A, way.x < -least);
    SetKey(Key::W, way.z > least);
    SetKey(Key::S, way.z < -least);
}

void Hands::SetKey(Key key, bool isDown) {
    // The set's own answer tells whether the key's state changes, so steering anew at each stride
    // does not press a held key again.
    const bool changes = isDown ? _heldKeys.insert(key).second : _heldKeys.erase(key) > 0;
    if (changes) {
        _game.SetKey(key, isDown);
    }
}

void Hands::ReleaseKeys() {
    // SetKey removes the key from this set, so the loop takes the first one again each time
    // instead of iterating.
    while (!_heldKeys.empty()) {
        SetKey(*_heldKeys.begin(), false);
    }
}

} // namespace tide::castaway
