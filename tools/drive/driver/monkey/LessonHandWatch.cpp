#include "drive/driver/monkey/LessonHandWatch.h"

#include "drive/driver/Survey.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/inject/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsRegisterer.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/tutorial/TutorialsManager.h"
#include "game/progression/tutorial/view/TutorialElement.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/progression/tutorial/view/TutorialView.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/sea/enemies/EnemyAggroWatcher.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/ui/WinBase.h"
#include "game/ui/building/GameModeChanger.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/actions/WeaponButtonBeh.h"
#include "game/ui/popups/MessengerPopup.h"
#include "platform/backend/BackendLocalization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

/// A hand that comes in, turns to another side or goes along with a drifting thing passes over what lies
/// near; one that rests there so long lies there.
constexpr double MISPLACED_SECONDS = 0.5;
/// A thing in the world that drifts under a button or off the screen is out of reach for a moment before it
/// comes round again; so long, the lesson has left the player with nothing to tap.
constexpr double GONE_SECONDS = 4;
/// A control of the HUD does not drift: one that the lesson points at is gone for no longer than it takes to
/// fade out and in again.
constexpr double CONTROL_GONE_SECONDS = 0.5;
/// How long a step may wait for the player's deed while it shows him nothing of it.
constexpr double UNSHOWN_WAIT_SECONDS = 6;
/// A hand that turns more often than this within `TURNS_WINDOW_SECONDS` goes to and fro.
constexpr std::size_t MOST_TURNS = 3;
constexpr double TURNS_WINDOW_SECONDS = 2;
/// A hand sent away by a tap is gone while the hook flies; once the hero could throw again, a player left
/// so long with the thing in plain view and nothing pointing at it has been forsaken by the lesson.
constexpr double FORSAKEN_SECONDS = 4;
/// A swimmer whom a lesson waits for aboard, to hook its loot or to walk the deck, is told to go back aboard
/// within so long of going in or of the lesson's start, and for as long as he swims: a word said once is soon
/// gone. A step off the deck's edge and straight back is no swim.
constexpr double WORDLESS_SWIM_SECONDS = 1;
/// Nor is a lesson's hand left so long at loot that he cannot hook from the water (a count apart from the
/// other's, so that each is told).
constexpr double HAND_AT_SWIMMER_SECONDS = 1.5;
/// Loot drifting past the raft's corner may slip under the deck's edge for a moment; so long, it lies hidden
/// under the deck with the hand pointing at the planks above it.
constexpr double UNDER_DECK_SECONDS = 1;
/// Loot that drifts past a button of the HUD on its way out of the view lies under its edge for a moment;
/// so long, it drifts where the HUD hides it.
constexpr double LOOT_UNDER_HUD_SECONDS = 1;
/// A player's finger comes down about so long after he sees where the hand's fingertip is.
constexpr double LATE_TAP_SECONDS = 0.4;
/// Half the breadth of a fingertip's touch.
constexpr float FINGER_PIXELS = 20;
/// A thing that would cross a screen's height in less time has jumped, not drifted.
constexpr double JUMP_SECONDS = 1;
/// Of the hand's picture, across the way it points, left clear by its fingers on either side; along that way
/// its fingertip and its cuff reach all but so much of it.
constexpr float CLEAR_SHARE = 0.125f;
constexpr float CLEAR_ALONG_SHARE = 0.02f;

/// Over so many frames a hand apart from the thing it points at is no turn's or jump's passing frame.
constexpr int MOST_APART_FRAMES = 2;
/// Pixels of rounding, and of a frame's drift, between the hand's front and the thing it touches.
constexpr float TOUCH_SLACK = 3;

/// Where the hand's picture inks the screen, in pixels from the top left.
Rect FindInk(const TutorialAnimatedPointer& hand) {
    const Rect picture = RectTransform::Of(hand.image->GetNode()).GetScreenRect();
    const Vec2 way = Vec2(hand.GetNode().GetRotation() * axis::UP);
    const bool pointsAcross = std::abs(way.x) > std::abs(way.y);
    const Vec2 share =
        pointsAcross ? Vec2(CLEAR_ALONG_SHARE, CLEAR_SHARE) : Vec2(CLEAR_SHARE, CLEAR_ALONG_SHARE);
    const Vec2 clear = share * std::min(picture.size.x, picture.size.y);
    const Rect inked{picture.position + clear, picture.size - 2.0f * clear};
    return {FlipY({inked.GetMin().x, inked.GetMax().y}), inked.size};
}

Rect GetScreen() {
    return {{}, Screen::GetSize()};
}

/// A control or a text of the HUD, not the stick's area, which takes the whole screen and shows nothing.
bool IsHudPiece(const UiItem& item) {
    constexpr float LARGEST_SHARE = 0.25f;
    const float share = item.rect.size.x * item.rect.size.y / (GetScreen().size.x * GetScreen().size.y);
    return item.node && item.node->GetPath().find("MainCanvas/Hud/") != std::string::npos &&
           share <= LARGEST_SHARE;
}

/// The words of a speech bubble or a note over the world, which the hand must leave to be read.
bool IsSpeech(const UiItem& item) {
    return item.node && !item.text.empty() && item.node->GetComponentInParent<MessengerPopup>();
}

/// A piece of the HUD that the hand may lie on: what it points at, and what is part of that or holds it.
bool IsPointedAt(const UiItem& item, const ObjectId* target) {
    if (!target) {
        return false;
    }
    const SceneNode& pointed = target->GetNode();
    const auto isRelated = [&pointed](const SceneNode* node) {
        return node && (node->IsWithin(pointed) || pointed.IsWithin(*node));
    };
    return isRelated(item.node.Get()) || isRelated(item.control.Get());
}

/// Where the target is drawn, in pixels from the bottom left of the screen: a control's box, or the meshes of
/// a thing in the world.
std::optional<Rect> FindTargetOnScreen(const ObjectId& target) {
    if (const auto* box = target.GetComponent<RectTransform>()) {
        return box->GetScreenRect();
    }
    const Camera* camera = Camera::GetMain();
    return camera ? FindShapeOnScreen(*camera, target.GetNode()) : std::nullopt;
}

/// The point of the hand's picture so far inside its front, in pixels from the bottom left of the screen.
Vec2 FindWithinFront(const TutorialAnimatedPointer& hand, float share) {
    const Rect picture = RectTransform::Of(hand.image->GetNode()).GetScreenRect();
    const Vec2 way = Vec2(hand.GetNode().GetRotation() * axis::UP);
    const Vec2 reach = picture.size * (0.5f - share);
    return picture.GetCenter() + way * reach;
}

/// The inked tip of the hand's finger, in pixels from the bottom left of the screen.
Vec2 FindFingertip(const TutorialAnimatedPointer& hand) {
    return FindWithinFront(hand, CLEAR_SHARE);
}

float FindDistance(Vec2 point, const Rect& rect) {
    return glm::length(glm::max(glm::max(rect.GetMin() - point, point - rect.GetMax()), Vec2(0)));
}

/// A piece of the raft greyed while building, as the furnishing tab greys the decks: a tap on it chooses
/// nothing.
bool IsGreyedPiece(const ObjectId* target) {
    const auto* piece = target ? target->GetComponent<GameConstructionBeh>() : nullptr;
    return piece && !piece->IsActive();
}

/// Whether the thing floats under a floor of the raft, which hides it.
bool IsUnderTheDeck(const ObjectId& thing) {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const Vector2i cell = ConstructionModelExtension::WorldToBoard(thing.GetNode().GetPosition());
    const BoardCell* under = raft ? raft->GetBoard().GetBoardCell(cell, true) : nullptr;
    return under && under->HasBase();
}

/// In pixels from the top left, as the survey's items.
Rect FromTopLeft(const Rect& fromBottomLeft) {
    return {FlipY({fromBottomLeft.GetMin().x, fromBottomLeft.GetMax().y}), fromBottomLeft.size};
}

/// What keeps a tap from hooking the loot now, if anything: a piece being placed, or a piece of the HUD drawn
/// over it, the movement stick among them.
std::optional<std::string> FindWhyOutOfReach(const ObjectId& loot) {
    if (IsBuilding()) {
        return "a piece is being placed, and a tap on the sea places it";
    }
    const std::optional<Rect> drawn = FindTargetOnScreen(loot);
    if (!drawn) {
        return std::nullopt;
    }
    const Rect seen = FromTopLeft(*drawn);
    for (const UiItem& item : ListShown()) {
        if (IsHudPiece(item) && seen.Overlaps(item.rect)) {
            return fmt::format("{} \"{}\" is drawn over it", item.node->GetPath(), item.text);
        }
    }
    // The stick's pad is round: the corners of its box show the sea.
    const auto* stick = Scenes::FindComponent<Joystick>();
    const Rect pad = stick ? stick->background->GetScreenRect() : Rect{};
    if (stick && stick->background->GetNode().IsActiveInHierarchy() &&
        FindDistance(pad.GetCenter(), *drawn) < std::min(pad.size.x, pad.size.y) / 2) {
        return "the movement stick is drawn over it";
    }
    return std::nullopt;
}

/// The open window or popup drawn foremost at the point, in pixels from the bottom left, below the lesson's
/// own layer, or the dim that popups share; null where the foremost is neither, as the HUD or the hero's
/// passing speech.
const SceneNode* FindWindowAt(Vec2 point) {
    const auto* lesson = Scenes::FindComponent<TutorialView>();
    for (const SceneNode* hit : EventSystem::RaycastAll(point)) {
        if (lesson && hit->IsWithin(lesson->GetNode())) {
            continue;
        }
        const auto* window = hit->GetComponentInParent<WinBase>();
        if (window && !window->IsClosed()) {
            return window->IsPassing() ? nullptr : &window->GetNode();
        }
        const auto* graphic = hit->GetComponent<Graphic>();
        return graphic && graphic->isBackdrop ? hit : nullptr;
    }
    return nullptr;
}

bool IsHeroDead() {
    const StatusController* statuses = InjectHelper::GetStatusController();
    return statuses && statuses->IsDead();
}

/// The step of the running tutorial that a relaunch would resume; empty once it is marked as passed.
std::string FindLessonStep() {
    const GameProfile* profile = GameData::GetGameProgress();
    if (!profile) {
        return "";
    }
    for (const auto& tutorial : profile->GetTutorial().GetTutorials()) {
        if (const models::TutorialStep* step = tutorial->GetTutorialStep();
            step && !tutorial->IsCompleted()) {
            return step->bexelId;
        }
    }
    return "";
}

/// Standing aboard at sea, alive, with the hook free and no line out: a tap on floating loot would throw.
bool IsFreeToThrow() {
    Container* container = Context::FindContainerFor(nullptr);
    const auto* monitor = container ? container->TryResolve<PlayerInteractionMonitor>() : nullptr;
    return monitor && monitor->CanNavigateToHookPos() && !monitor->IsPlayerMoving();
}

/// The active thing of that id, on the screen with nothing but the lesson's own layer before it.
bool IsInPlainView(const std::string& id) {
    const Camera* camera = Camera::GetMain();
    const auto things = Scenes::FindComponents<ObjectId>();
    const auto thing = std::ranges::find_if(things, [&id](const ObjectId* each) {
        return each->GetId() == id && each->GetNode().IsActiveInHierarchy();
    });
    if (!camera || thing == things.end()) {
        return false;
    }
    const Vec3 seen = camera->WorldToScreenPoint((*thing)->GetNode().GetPosition());
    if (seen.z <= 0 || !GetScreen().Contains(Vec2(seen))) {
        return false;
    }
    const auto* lesson = Scenes::FindComponent<TutorialView>();
    return std::ranges::all_of(EventSystem::RaycastAll(Vec2(seen)), [lesson](const SceneNode* hit) {
        return lesson && hit->IsWithin(lesson->GetNode());
    });
}

/// What the lesson's action under way waits for aboard, and the words that call a swimmer back for it, as
/// shown; none if it waits for nothing that a swimmer cannot do.
struct AskedAboard {
    std::string what;
    std::string word;
    std::string rule; ///< Broken by a swimmer left with no word.
};

constexpr const char* LOOT_RULE = "a lesson shows loot to a hero in the sea with no word to go back aboard";

std::optional<AskedAboard> FindAskedAboard() {
    Container* container = Context::FindContainerFor(nullptr);
    const auto* tutorials = container ? container->TryResolve<TutorialsManager>() : nullptr;
    const models::TutActBase* action = tutorials ? tutorials->GetRunningAction() : nullptr;
    const auto translate = [](const std::string& key) {
        return key.empty() ? key : BackendLocalization::Get(key);
    };
    if (const auto* wait = dynamic_cast<const models::TutActWaitForItem*>(action);
        wait && !wait->objectId.empty()) {
        return AskedAboard{wait->objectId, translate(wait->awayText), LOOT_RULE};
    }
    if (const auto* walk = dynamic_cast<const models::TutActWaitForWalk*>(action)) {
        return AskedAboard{
            "a walk on the raft", translate(walk->awayText),
            "a lesson waits for a walk on the raft from a hero in the sea with no word to go back "
            "aboard"};
    }
    return std::nullopt;
}

/// A speech bubble with these words; any bubble for none.
bool IsSaid(const std::string& word) {
    const auto* bubble = Scenes::FindComponent<MessengerPopup>();
    return bubble && (word.empty() || bubble->Says(word));
}

bool IsCardShown() {
    const auto* card = Scenes::FindComponent<TutorialPopup>();
    return card && card->IsActive();
}

/// It goes for a swimmer by its own ways: its aggro on, its senses holding a player in the water.
bool IsHuntingASwimmer(const EnemyLogic& enemy) {
    const auto* aggro =
        enemy.controllerNode ? enemy.controllerNode->GetComponentInChildren<EnemyAggroWatcher>() : nullptr;
    auto* radar = enemy.GetComponentInParent<PlayerRadar>();
    return enemy.IsAlive() && aggro && aggro->IsActiveAndEnabled() && radar && radar->IsAnyPlayerInWater();
}

/// The strike button shows for the enemy in focus only, and an enemy leaves the focus as it leaves the view
/// before the camera: a creature that hunts the swimmer circles out of it and back. Its button is gone
/// meanwhile, as for any enemy; a shark that flees, or that leaves him be, takes it away for good.
bool IsStrikeButtonAwayWithAHunter(const ObjectId& target) {
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const auto& hero = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    if (!target.GetComponentInChildren<WeaponButtonBeh>(Search::IncludeInactive) || !focus ||
        focus->GetTarget() || !hero.IsPlayerInWater()) {
        return false;
    }
    return std::ranges::any_of(Scenes::FindComponents<EnemyLogic>(),
                               [](const EnemyLogic* enemy) { return IsHuntingASwimmer(*enemy); });
}

/// From the cast to the end of the attempt, whichever way the hero turns meanwhile and whatever loot drifts
/// up to him: the switches of the game's modes, building's among them, are greyed for just so long.
bool IsALineOut() {
    return std::ranges::any_of(Scenes::FindComponents<GameModeChanger>(Search::IncludeInactive),
                               [](const GameModeChanger* changer) {
                                   const auto* button = changer->GetComponent<MyButton>();
                                   return button && !button->IsInteractable();
                               });
}

/// The lesson's action under way waits for the player to do something: to take an item, walk, mend, open a
/// window, or tap what its hand is to show once it is there. Its waits for the game's own doings, a scene, a
/// shark or a time, are not his; nor is the strike, whose button and the shark's bar show him the shark.
bool IsWaitingForThePlayer() {
    Container* container = Context::FindContainerFor(nullptr);
    const auto* tutorials = container ? container->TryResolve<TutorialsManager>() : nullptr;
    const models::TutActBase* action = tutorials ? tutorials->GetRunningAction() : nullptr;
    if (const auto* pointer = dynamic_cast<const models::TutActSetObjectPointer*>(action)) {
        return pointer->visible;
    }
    return dynamic_cast<const models::TutActWaitForItem*>(action) ||
           dynamic_cast<const models::TutActWaitForWalk*>(action) ||
           dynamic_cast<const models::TutActWaitForChosen*>(action) ||
           dynamic_cast<const models::TutActWaitForRepair*>(action) ||
           dynamic_cast<const models::TutActWaitForOpenWindow*>(action);
}

/// The lesson's action under way waits for a thing of the scene to show, as the tick of the piece that it
/// asks to be built, which shows only once the player chooses that piece: it waits for him while he places
/// another, too.
bool IsAwaitingAThing() {
    Container* container = Context::FindContainerFor(nullptr);
    const auto* tutorials = container ? container->TryResolve<TutorialsManager>() : nullptr;
    const models::TutActBase* action = tutorials ? tutorials->GetRunningAction() : nullptr;
    std::string awaited;
    if (const auto* chosen = dynamic_cast<const models::TutActWaitForChosen*>(action)) {
        awaited = chosen->objectId;
    } else if (const auto* light = dynamic_cast<const models::TutActSetObjectHighlight*>(action)) {
        awaited = light->visible ? light->objectId : "";
    } else if (const auto* pointer = dynamic_cast<const models::TutActSetObjectPointer*>(action)) {
        awaited = pointer->visible ? pointer->objectId : "";
    }
    return !awaited.empty() && !ObjectsRegisterer::FindActiveObject(awaited);
}

/// Something of the lesson, or the hero's word, is on the screen.
bool IsAnythingOfTheLessonShown() {
    const auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    const auto* view = Scenes::FindComponent<TutorialView>();
    const bool isHandShown = pointer && pointer->IsPointing() && !pointer->IsHandAway();
    const bool isSpotShown = view && view->GetCoverAroundSpot() > 0;
    return isHandShown || isSpotShown || IsCardShown() || IsSaid("");
}

} // namespace

int LessonHandWatch::FramesOf(double seconds) const {
    return std::max(RoundToInt(seconds / _frameSeconds), 1);
}

std::optional<LessonHandWatch::Breach> LessonHandWatch::Check() {
    if (std::optional<Breach> unshown = CheckWaitShown()) {
        return unshown;
    }
    if (std::optional<Breach> held = CheckSwimmerFree()) {
        return held;
    }
    // A hidden pointer is put away, and the step that showed it may still wait.
    const auto* putAway = Scenes::FindComponent<TutorialObjectPointer>(Search::IncludeInactive);
    if (std::optional<Breach> forsaken = putAway ? CheckHandBackForTheWaitingStep(*putAway) : std::nullopt) {
        return forsaken;
    }
    const auto* hand = Scenes::FindComponent<TutorialAnimatedPointer>();
    const auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    ++_frame;
    // The hand may be put away from a swimmer while the lesson still waits for him aboard.
    if (std::optional<Breach> wordless = CheckSwimmerTold()) {
        return wordless;
    }
    if (!pointer || IsHeroDead()) {
        _misplacedFrames = _overWindowFrames = _goneFrames = _controlGoneFrames = _underHudFrames =
            _shortFrames = _apartFrames = _uselessHandFrames = 0;
        _turnFrames.clear();
        _handTurn.reset();
        return std::nullopt;
    }
    if (std::optional<Breach> turning = hand ? CheckHandSteady(*hand, *pointer) : std::nullopt) {
        return turning;
    }
    if (std::optional<Breach> gone = CheckHandGone()) {
        return gone;
    }
    if (std::optional<Breach> gone = CheckControlGone(*pointer)) {
        return gone;
    }
    if (std::optional<Breach> underHud = CheckLootOffHud(*pointer)) {
        return underHud;
    }
    if (std::optional<Breach> useless = CheckHandShowsItsUse(hand, *pointer)) {
        return useless;
    }
    // Seen whole: a hand fading in or out is on its way.
    if (!hand || hand->image->GetDrawnColor().a < 1) {
        _misplacedFrames = _overWindowFrames = _overPieceFrames = _shortFrames = _apartFrames = 0;
        return std::nullopt;
    }
    if (std::optional<Breach> misplaced = CheckHandInPlace(FindInk(*hand))) {
        return misplaced;
    }
    if (std::optional<Breach> overWindow = CheckHandOffWindows(*hand, *pointer)) {
        return overWindow;
    }
    if (std::optional<Breach> overPiece = CheckHandOffPlacedPiece(*hand, *pointer)) {
        return overPiece;
    }
    if (std::optional<Breach> late = CheckLateTapReaches(*hand, *pointer)) {
        return late;
    }
    if (std::optional<Breach> hidden = CheckLootInSight(*pointer)) {
        return hidden;
    }
    if (std::optional<Breach> unreachable = CheckLootInReach(*pointer)) {
        return unreachable;
    }
    return CheckHandReaches(*hand, *pointer);
}

std::optional<LessonHandWatch::Breach> LessonHandWatch::CheckSwimmerTold() {
    const auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    const ObjectId* target = pointer ? pointer->objectButton->GetTarget() : nullptr;
    const bool isShowingLoot = target && target->GetComponent<FloatingLootBeh>() && pointer->IsPointing();
    const std::optional<AskedAboard> asked = FindAskedAboard();
    // A card or a window over the sea holds the count: the player reads that meanwhile.
    const bool isReading = IsCardShown() || !ListOpenWindows().empty();
    const bool isSwimming = IsSwimming() && !IsHeroDead();
    if ((!isShowingLoot && !asked) || !isSwimming || IsSaid(asked ? asked->word : "")) {
        _wordlessSwimFrames = 0;
    } else if (!isReading) {
        ++_wordlessSwimFrames;
    }
    _handAtSwimmerFrames = isShowingLoot && isSwimming && !isReading ? _handAtSwimmerFrames + 1 : 0;
    if (_handAtSwimmerFrames == FramesOf(HAND_AT_SWIMMER_SECONDS)) {
        return Breach{"a lesson's hand shows a hero in the sea loot that he cannot hook from the water",
                      fmt::format("the hand has pointed at {} for {} s while he swims", target->GetId(),
                                  HAND_AT_SWIMMER_SECONDS)};
    }
    if (_wordlessSwimFrames != FramesOf(WORDLESS_SWIM_SECONDS)) {
        return std::nullopt;
    }
    return Breach{asked ? asked->rule : LOOT_RULE,
                  fmt::format("{} has been waited for for {} s while he swims, with nothing said",
                              asked ? asked->what : target->GetId(), WORDLESS_SWIM_SECONDS)};
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckLateTapReaches(const TutorialAnimatedPointer& hand,
                                     const TutorialObjectPointer& pointer) {
    const ObjectId* target = pointer.objectButton->GetTarget();
    const bool isAtThing = target && target->GetComponent<FloatingLootBeh>() && pointer.IsPointing() &&
                           !pointer.IsHandAway() && !IsCardShown();
    // Loot set afloat again where it came into view jumps there: what the player saw before is gone.
    const std::optional<Rect> drawn = isAtThing ? FindTargetOnScreen(*target) : std::nullopt;
    const std::optional<Vec2> thingAt = drawn ? std::optional(drawn->GetCenter()) : std::nullopt;
    const bool hasJumped = thingAt && _lastThingAt &&
                           glm::distance(*thingAt, *_lastThingAt) >
                               GetScreen().size.y * static_cast<float>(_frameSeconds / JUMP_SECONDS);
    _lastThingAt = thingAt;
    if (!isAtThing || hasJumped || (!_fingertips.empty() && _fingertips.back().thing != target->GetId())) {
        _fingertips.clear();
        _lateMissFrames = 0;
        return std::nullopt;
    }
    _fingertips.push_back({_frame, FindFingertip(hand), target->GetId()});
    const int lateTapFrames = FramesOf(LATE_TAP_SECONDS);
    if (_fingertips.front().frame > _frame - lateTapFrames) {
        return std::nullopt;
    }
    const Vec2 seen = _fingertips.front().at;
    _fingertips.pop_front();
    _lateMissFrames = IsReachedByTapAt(seen, pointer, *target) ? 0 : _lateMissFrames + 1;
    if (_lateMissFrames != FramesOf(MISPLACED_SECONDS)) {
        return std::nullopt;
    }
    return Breach{
        "a tap at the lesson's hand's fingertip, a moment after it is seen, misses what it points at",
        fmt::format("a tap at ({:.0f}, {:.0f}), where the fingertip was {} frames before, misses {}", seen.x,
                    seen.y, lateTapFrames, target->GetId())};
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckLootInSight(const TutorialObjectPointer& pointer) {
    const ObjectId* target = pointer.objectButton->GetTarget();
    const bool isHidden = target && target->GetComponent<FloatingLootBeh>() && pointer.IsPointing() &&
                          !pointer.IsHandAway() && !IsCardShown() && IsUnderTheDeck(*target);
    _underDeckFrames = isHidden ? _underDeckFrames + 1 : 0;
    if (_underDeckFrames != FramesOf(UNDER_DECK_SECONDS)) {
        return std::nullopt;
    }
    return Breach{"the lesson's hand points at loot hidden under the raft's deck",
                  fmt::format("{} has floated under a floor for {} s", target->GetId(), UNDER_DECK_SECONDS)};
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckLootInReach(const TutorialObjectPointer& pointer) {
    const ObjectId* target = pointer.objectButton->GetTarget();
    const bool isAtLoot = target && target->GetComponent<FloatingLootBeh>() && pointer.IsPointing() &&
                          !pointer.IsHandAway() && !IsCardShown();
    const std::optional<std::string> why = isAtLoot ? FindWhyOutOfReach(*target) : std::nullopt;
    _outOfReachFrames = why ? _outOfReachFrames + 1 : 0;
    if (_outOfReachFrames != FramesOf(MISPLACED_SECONDS)) {
        return std::nullopt;
    }
    return Breach{"the lesson's hand points at loot that a tap cannot reach now",
                  fmt::format("{} for {} s: {}", target->GetId(), MISPLACED_SECONDS, *why)};
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckLootOffHud(const TutorialObjectPointer& pointer) {
    const ObjectId* target = pointer.objectButton->GetTarget();
    const auto& hero = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    const bool isWatched = target && target->GetComponent<FloatingLootBeh>() && pointer.IsPointing() &&
                           !IsCardShown() && IsNothingOpen() && !IsBuilding() && !hero.IsPlayerInWater();
    const std::optional<std::string> why = isWatched ? FindWhyOutOfReach(*target) : std::nullopt;
    _underHudFrames = why ? _underHudFrames + 1 : 0;
    if (_underHudFrames != FramesOf(LOOT_UNDER_HUD_SECONDS)) {
        return std::nullopt;
    }
    return Breach{"a lesson's loot drifts under the HUD",
                  fmt::format("{} for {} s: {}", target->GetId(), LOOT_UNDER_HUD_SECONDS, *why)};
}

bool LessonHandWatch::IsReachedByTapAt(Vec2 point, const TutorialObjectPointer& pointer,
                                       const ObjectId& thing) {
    const SceneNode& hand = pointer.animatedPointer->GetNode();
    for (const SceneNode* hit : EventSystem::RaycastAll(point)) {
        if (!hit->IsWithin(hand)) {
            return hit->IsWithin(pointer.objectButton->GetNode());
        }
    }
    // A finger covers more than a point: one that comes down on the thing's edge takes it.
    const std::optional<Rect> drawn = FindTargetOnScreen(thing);
    return drawn && FindDistance(point, *drawn) <= FINGER_PIXELS;
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckHandSteady(const TutorialAnimatedPointer& hand, const TutorialObjectPointer& pointer) {
    if (!pointer.IsPointing() || pointer.IsHandAway()) {
        _turnFrames.clear();
        _handTurn.reset();
        return std::nullopt;
    }
    const Vec2 way = Vec2(hand.GetNode().GetRotation() * axis::UP);
    const float turn = glm::degrees(std::atan2(way.y, way.x));
    const bool hasTurned = _handTurn && std::abs(std::remainder(turn - *_handTurn, 360.0f)) > 1;
    _handTurn = turn;
    if (hasTurned) {
        _turnFrames.push_back(_frame);
    }
    while (!_turnFrames.empty() && _turnFrames.front() <= _frame - FramesOf(TURNS_WINDOW_SECONDS)) {
        _turnFrames.pop_front();
    }
    if (!hasTurned || _turnFrames.size() != MOST_TURNS + 1) {
        return std::nullopt;
    }
    const ObjectId* target = pointer.objectButton->GetTarget();
    return Breach{"the lesson's hand keeps turning from side to side",
                  fmt::format("it turned {} times within {} s pointing at {}", _turnFrames.size(),
                              TURNS_WINDOW_SECONDS, target ? target->GetId() : "a point")};
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckHandReaches(const TutorialAnimatedPointer& hand, const TutorialObjectPointer& pointer) {
    const ObjectId* target = pointer.objectButton->GetTarget();
    const std::optional<Rect> drawn =
        target && pointer.IsPointing() && !pointer.IsHandAway() ? FindTargetOnScreen(*target) : std::nullopt;
    const Rect picture = RectTransform::Of(hand.image->GetNode()).GetScreenRect();
    // Its resting place and its beckoning bring the tip of a hand that points at a thing so near.
    const float reach = std::max(picture.size.x, picture.size.y) / 2;
    const float distance = drawn ? FindDistance(FindFingertip(hand), *drawn) : 0;
    _shortFrames = distance > reach ? _shortFrames + 1 : 0;
    if (_shortFrames == FramesOf(MISPLACED_SECONDS)) {
        return Breach{"the lesson's hand points at a place short of the thing it points at",
                      fmt::format("its fingertip lies {:.0f} px from {}", distance, target->GetId())};
    }
    const std::optional<Gap> gap = FindGapToThing();
    _apartFrames = gap && gap->pixels > gap->most ? _apartFrames + 1 : 0;
    if (_apartFrames != MOST_APART_FRAMES + 1) {
        return std::nullopt;
    }
    return Breach{"the lesson's hand does not touch the thing of the world it points at where it is drawn",
                  fmt::format("its front lies {:.0f} px from {}, which it may beckon back from by {:.0f} px",
                              gap->pixels, gap->thing, gap->most)};
}

std::optional<LessonHandWatch::Gap> LessonHandWatch::FindGapToThing() {
    const auto* hand = Scenes::FindComponent<TutorialAnimatedPointer>();
    const auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    const ObjectId* target = pointer ? pointer->objectButton->GetTarget() : nullptr;
    const bool isAtThing = hand && hand->IsBeckoning() && hand->image->GetDrawnColor().a >= 1 && target &&
                           !target->GetComponent<RectTransform>() && pointer->IsPointing() &&
                           !pointer->IsHandAway();
    const std::optional<Rect> drawn = isAtThing ? FindTargetOnScreen(*target) : std::nullopt;
    if (!drawn) {
        return std::nullopt;
    }
    const RectTransform& picture = RectTransform::Of(hand->image->GetNode());
    const Vec2 pixels = picture.GetScreenRect().size;
    const Vec2 units = picture.GetSize();
    const float pixelsPerUnit = std::max(pixels.x, pixels.y) / std::max(std::max(units.x, units.y), 1.0f);
    return Gap{FindDistance(FindWithinFront(*hand, 0), *drawn),
               TutorialAnimatedPointer::BECKON_DISTANCE * pixelsPerUnit + TOUCH_SLACK, target->GetId()};
}

std::optional<LessonHandWatch::Breach> LessonHandWatch::CheckHandInPlace(const Rect& ink) {
    const auto* button = Scenes::FindComponent<TutorialObjectButton>(Search::IncludeInactive);
    const ObjectId* target = button ? button->GetTarget() : nullptr;
    std::optional<Breach> breach;
    if (button && button->IsTargetGone()) {
        breach = Breach{"the lesson's hand is left where the thing that it pointed at was",
                        fmt::format("{} is gone from the scene", _worldThing.value_or("the thing"))};
    }
    if (!breach && IsGreyedPiece(target)) {
        breach = Breach{"the lesson's hand points at a piece of the raft that cannot be chosen",
                        fmt::format("{} is greyed for the store's tab", target->GetId())};
    }
    // A pixel's rounding is not off the screen.
    const Rect screen = GetScreen();
    const bool isOnScreen = ink.GetMin().x > -1 && ink.GetMin().y > -1 &&
                            ink.GetMax().x < screen.size.x + 1 && ink.GetMax().y < screen.size.y + 1;
    if (!breach && !isOnScreen) {
        breach = Breach{"the lesson's hand lies off the screen",
                        fmt::format("its picture is drawn at ({:.0f}, {:.0f}) {:.0f}x{:.0f}", ink.position.x,
                                    ink.position.y, ink.size.x, ink.size.y)};
    }
    for (const UiItem& item : breach ? std::vector<UiItem>() : ListShown()) {
        if (IsHudPiece(item) && !IsPointedAt(item, target) && ink.Overlaps(item.rect)) {
            breach =
                Breach{"the lesson's hand lies over a control or text of the HUD that it does not point at",
                       fmt::format("{} \"{}\" under the hand pointing at {}", item.node->GetPath(), item.text,
                                   target ? target->GetId() : "a point")};
            break;
        }
        if (IsSpeech(item) && ink.Overlaps(item.rect)) {
            breach = Breach{"the lesson's hand lies over the words of a speech bubble",
                            fmt::format("\"{}\" under the hand pointing at {}", item.text,
                                        target ? target->GetId() : "a point")};
            break;
        }
    }
    _misplacedFrames = breach ? _misplacedFrames + 1 : 0;
    return _misplacedFrames == FramesOf(MISPLACED_SECONDS) ? breach : std::nullopt;
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckHandOffWindows(const TutorialAnimatedPointer& hand,
                                     const TutorialObjectPointer& pointer) {
    const ObjectId* target = pointer.objectButton->GetTarget();
    const auto* targetsWindow = target ? target->GetComponentInParent<WinBase>() : nullptr;
    const auto isTargetsOwn = [targetsWindow](const SceneNode& window) {
        // The dim that popups share lies under the popup that holds the target.
        const bool isDim = !window.GetComponent<WinBase>();
        return targetsWindow && (isDim || targetsWindow->GetNode().IsWithin(window));
    };
    // The middle of the hand, its fingertip and the corners of its ink, which lie on what the hand covers.
    const Rect ink = FindInk(hand);
    std::vector<Vec2> samples = {ink.GetCenter(), FlipY(FindFingertip(hand))};
    for (const Vec2 share :
         {Vec2(0.25f, 0.25f), Vec2(0.75f, 0.25f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.75f)}) {
        samples.push_back(ink.position + ink.size * share);
    }
    const SceneNode* covered = nullptr;
    for (const Vec2 sample : samples) {
        const SceneNode* window = FindWindowAt(FlipY(sample));
        if (window && !isTargetsOwn(*window)) {
            covered = window;
            break;
        }
    }
    _overWindowFrames = covered ? _overWindowFrames + 1 : 0;
    if (_overWindowFrames != FramesOf(MISPLACED_SECONDS)) {
        return std::nullopt;
    }
    return Breach{"the lesson's hand lies over a window that it does not point into",
                  fmt::format("{} under the hand pointing at {}", covered->GetPath(),
                              target ? target->GetId() : "a point")};
}

std::optional<LessonHandWatch::Breach> LessonHandWatch::CheckSwimmerFree() {
    const auto& hero = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    const auto* blocker = Scenes::FindComponent<TutorialInputBlocker>();
    Container* container = Context::FindContainerFor(nullptr);
    const auto* processes = container ? container->TryResolve<ProcessManager>() : nullptr;
    const bool isHeld = blocker && blocker->IsActive() && hero.IsPlayerInWater() && !IsHeroDead() &&
                        processes && processes->GetTimeScale() > 0;
    _heldSwimmerFrames = isHeld ? _heldSwimmerFrames + 1 : 0;
    if (_heldSwimmerFrames != FramesOf(MISPLACED_SECONDS)) {
        return std::nullopt;
    }
    return Breach{
        "a lesson holds a swimmer from the raft while the world moves on",
        fmt::format("the lesson's hold on touch, the stick and the keys for {} s", MISPLACED_SECONDS)};
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckHandOffPlacedPiece(const TutorialAnimatedPointer& hand,
                                         const TutorialObjectPointer& pointer) {
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    const Camera* camera = Camera::GetMain();
    const std::optional<Rect> piece =
        widget && camera && widget->IsPlacingNew() ? widget->FindTargetOnScreen(*camera) : std::nullopt;
    const ObjectId* target = pointer.objectButton->GetTarget();
    const bool isPointedAt = widget && target && target->GetNode().IsWithin(widget->GetNode());
    bool isCovered = false;
    if (piece && !isPointedAt && pointer.IsPointing() && !pointer.IsHandAway()) {
        // The middle of the hand, its fingertip and the corners of its ink, as over a window.
        const Rect ink = FindInk(hand);
        std::vector<Vec2> samples = {ink.GetCenter(), FlipY(FindFingertip(hand))};
        for (const Vec2 share :
             {Vec2(0.25f, 0.25f), Vec2(0.75f, 0.25f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.75f)}) {
            samples.push_back(ink.position + ink.size * share);
        }
        isCovered =
            std::ranges::any_of(samples, [&piece](Vec2 sample) { return piece->Contains(FlipY(sample)); });
    }
    _overPieceFrames = isCovered ? _overPieceFrames + 1 : 0;
    if (_overPieceFrames != FramesOf(MISPLACED_SECONDS)) {
        return std::nullopt;
    }
    return Breach{"the lesson's hand lies over the piece being placed, pointing elsewhere",
                  fmt::format("the hand pointing at {}", target ? target->GetId() : "a point")};
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckHandShowsItsUse(const TutorialAnimatedPointer* hand,
                                      const TutorialObjectPointer& pointer) {
    const TutorialObjectButton& button = *pointer.objectButton;
    const bool isShown = hand && pointer.IsPointing() && !pointer.IsHandAway();
    std::optional<Breach> breach;
    if (isShown && !button.GetTarget() && !button.IsTargetGone()) {
        breach = Breach{"the lesson's hand points at a bare spot of the screen, where a tap does nothing",
                        "it points at no control and no thing"};
    } else if (isShown && button.IsTargetDragged() && !hand->IsStroking()) {
        breach = Breach{"the lesson's hand points at what is dragged and shows no drag",
                        fmt::format("it beckons at {}", button.GetTarget()->GetId())};
    }
    _uselessHandFrames = breach ? _uselessHandFrames + 1 : 0;
    return _uselessHandFrames == FramesOf(MISPLACED_SECONDS) ? breach : std::nullopt;
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckControlGone(const TutorialObjectPointer& pointer) {
    const ObjectId* target = pointer.objectButton->GetTarget();
    const bool isControl = target && target->GetComponent<RectTransform>();
    // Whatever covers the HUD, or takes it away, takes its controls with it: a window, building, a card.
    // So does a hook in flight, which the strike, the rod and the other throws wait for, and a line cast,
    // which building and the strike wait for. The hero's speech covers nothing.
    const auto* joystick = Scenes::FindComponent<Joystick>();
    const auto& hero = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    const bool isHudFree = joystick && joystick->IsActiveAndEnabled() && IsNothingOpen() && !IsBuilding() &&
                           !hero.IsHookingInProgress() && !hero.IsFishingInProgress() && !IsALineOut();
    // The stick that a finger holds is under the finger, in use.
    const bool isStickHeld = pointer.objectButton->IsTargetDragged() && joystick && joystick->IsHeld();
    const bool isGone = isControl && pointer.IsPointing() && pointer.IsHandAway() && isHudFree &&
                        !isStickHeld && !IsStrikeButtonAwayWithAHunter(*target);
    _controlGoneFrames = isGone ? _controlGoneFrames + 1 : 0;
    if (_controlGoneFrames != FramesOf(CONTROL_GONE_SECONDS)) {
        return std::nullopt;
    }
    return Breach{"a lesson points at a control of the HUD that is gone",
                  fmt::format("{} has been hidden for {} s", target->GetId(), CONTROL_GONE_SECONDS)};
}

std::optional<LessonHandWatch::Breach> LessonHandWatch::CheckHandGone() {
    const auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    const ObjectId* target = pointer->objectButton->GetTarget();
    if (!pointer->IsPointing()) {
        _worldThing.reset();
    } else if (target && !target->GetComponent<RectTransform>()) {
        _worldThing = target->GetId();
    } else if (target) {
        _worldThing.reset();
    }
    // A thing that is gone from the scene leaves a hand over the place where it went. A window that the
    // player opens, or building, lays its own controls over the world: what lies under them is out of reach
    // for as long as he keeps them there.
    const bool isOutOfReach = target ? pointer->IsHandAway() : true;
    const bool isGone = _worldThing && isOutOfReach && ListOpenWindows().empty() && !IsBuilding();
    _goneFrames = isGone ? _goneFrames + 1 : 0;
    if (_goneFrames != FramesOf(GONE_SECONDS)) {
        return std::nullopt;
    }
    return Breach{"a lesson waits with no hand over the thing in the world that it points at",
                  fmt::format("{} has been {} for {} s", *_worldThing,
                              target ? "out of reach" : "gone from the scene", GONE_SECONDS)};
}

std::optional<LessonHandWatch::Breach>
LessonHandWatch::CheckHandBackForTheWaitingStep(const TutorialObjectPointer& pointer) {
    const std::string step = FindLessonStep();
    const ObjectId* target = pointer.objectButton->GetTarget();
    if (pointer.IsPointing() && target && !target->GetComponent<RectTransform>() && !step.empty()) {
        _pointedInStep = Pointed{step, target->GetId()};
    } else if (_pointedInStep && _pointedInStep->step != step) {
        _pointedInStep.reset();
    }
    const bool isWaiting = _pointedInStep && !pointer.IsPointing() && !IsCardShown() &&
                           ListOpenWindows().empty() && IsFreeToThrow();
    // Drifting loot passes out of the view and comes round: the time it is seen is what counts.
    if (!isWaiting) {
        _forsakenFrames = 0;
    } else if (IsInPlainView(_pointedInStep->thing)) {
        ++_forsakenFrames;
    }
    if (_forsakenFrames != FramesOf(FORSAKEN_SECONDS)) {
        return std::nullopt;
    }
    return Breach{"a lesson's step waits with no hand at the thing in the world that it pointed at",
                  fmt::format("{} has been in plain view for {} s, the hero aboard and free to throw",
                              _pointedInStep->thing, FORSAKEN_SECONDS)};
}

std::optional<LessonHandWatch::Breach> LessonHandWatch::CheckWaitShown() {
    // A newcomer who stands and waits to be shown, as one who only taps does; one on the move goes his own
    // way, and so does one with a line out, whose cast the controls that the lesson shows wait for.
    const auto& hero = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    const bool isFishing = hero.IsFishingInProgress() || IsALineOut();
    const bool isAwaitedWhileBuilding = IsBuilding() && IsNothingOpen() && IsAwaitingAThing();
    const bool isUnshown = (IsAtLarge() || isAwaitedWhileBuilding) && !IsHeroDead() && !IsMoving() &&
                           !isFishing && (IsWaitingForThePlayer() || isAwaitedWhileBuilding) &&
                           !IsAnythingOfTheLessonShown();
    _unshownWaitFrames = isUnshown ? _unshownWaitFrames + 1 : 0;
    if (_unshownWaitFrames != FramesOf(UNSHOWN_WAIT_SECONDS)) {
        return std::nullopt;
    }
    return Breach{"a lesson's step waits for the player with nothing shown",
                  fmt::format("no hand, card, spotlight or word for {} s", UNSHOWN_WAIT_SECONDS)};
}

} // namespace tide
