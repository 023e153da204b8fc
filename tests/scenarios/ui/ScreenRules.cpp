#include "scenarios/ui/ScreenRules.h"

#include "content/screens/kit/Kit.h"
#include "drive/driver/Survey.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Spotlight.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tween.h"
#include "game/core/InjectHelper.h"
#include "game/core/scene/ObjectId.h"
#include "game/player/input/TouchInputBeh.h"
#include "game/player/outfit/Outfit.h"
#include "game/progression/tutorial/tutor/TutorPopup.h"
#include "game/progression/tutorial/view/TutorialElement.h"
#include "game/progression/tutorial/view/TutorialFader.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/progression/tutorial/view/TutorialView.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/ui/WinBase.h"
#include "game/ui/billboards/ClearOfHud.h"
#include "game/ui/building/ConstructionTooltipManager.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/controls/LateTapReach.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"
#include "game/ui/localization/TranslateAgain.h"
#include "game/ui/overlays/Banners.h"
#include "game/ui/overlays/ConstructionDescriptionPopup.h"
#include "game/ui/overlays/TooltipPopup.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/RecipeItemBeh.h"
#include "game/ui/windows/items/slots/DragAndDrop.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <set>

namespace tide {

namespace {

constexpr float LEAST_VISIBLE_ALPHA = 0.05f;
/// Round faces may share the corners of their squares, and a cross sits on its frame.
constexpr float TOLERATED_OVERLAP = 0.08f;
/// A control that covers more of the screen is a backdrop, a list or the joystick's area.
constexpr float LARGEST_CONTROL_SHARE = 0.25f;
/// A picture larger than this share of the screen is a backdrop, not one to be looked at.
constexpr float LARGEST_PICTURE_SHARE = 0.25f;
/// Pixels that rounding may put a text or a control beyond an edge.
constexpr float SLACK = 1.5f;
/// Canvas units between where a tail ends and where it should, and more on the hero's outline, as he may
/// have stirred since it was aimed.
constexpr float TAIL_REACH = 5;
constexpr float TAIL_REACH_TO_HERO = 8;

/// Whether any of the rectangles lies on the other.
bool Overlap(const std::vector<Rect>& rects, const Rect& other) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Overlaps(other); });
}

/// The pixels between two rectangles that do not meet, across or up.
float FindRoomBetween(const Rect& one, const Rect& other) {
    const Vec2 apart = glm::max(one.GetMin() - other.GetMax(), other.GetMin() - one.GetMax());
    return std::max(0.0f, std::max(apart.x, apart.y));
}

bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect room = outer.Grown(SLACK);
    return glm::all(glm::greaterThanEqual(inner.GetMin(), room.GetMin())) &&
           glm::all(glm::lessThanEqual(inner.GetMax(), room.GetMax()));
}

std::string Describe(const SceneNode& node) {
    const auto* text = node.GetComponent<Text>();
    const std::string words = text ? text->GetPlainText() : "";
    return words.empty() ? node.GetPath() : fmt::format("\"{}\" ({})", words, node.GetPath());
}

bool IsRelated(const SceneNode& one, const SceneNode& other) {
    return one.IsWithin(other) || other.IsWithin(one);
}

/// The nearest ancestor, or the node itself, of that name.
const SceneNode* FindAncestorNamed(const SceneNode& node, std::string_view name) {
    for (const SceneNode* at = &node; at; at = at->GetParent()) {
        if (at->GetName() == name) {
            return at;
        }
    }
    return nullptr;
}

/// The picture that a node is drawn on: the nearest one of its ancestors that shows a sprite.
const Image* FindBacking(const SceneNode& node) {
    for (const SceneNode* at = node.GetParent(); at; at = at->GetParent()) {
        const auto* image = at->GetComponent<Image>();
        if (image && image->GetSprite()) {
            return image;
        }
    }
    return nullptr;
}

/// A window's pale page, a panel or a well, which dark words are set on.
bool IsPaper(const Image& image) {
    static const std::set<std::string, std::less<>> paper{"ui_frame", "ui_panel", "ui_panel_selected",
                                                          "ui_well"};
    return paper.contains(image.GetSprite()->GetName());
}

/// Speech and notes hang over the world, over windows too, and give way to the banners by themselves.
bool IsInBubble(const SceneNode& node) {
    return FindAncestorNamed(node, "DialogueBubble") || FindAncestorNamed(node, "MessengerPopup");
}

/// A window's or a popup's title: the ribbon over its frame, or one that a window hangs where it likes, as
/// the chart's.
bool IsWindowTitle(const SceneNode& node) {
    return node.GetName() == "Ribbon" && node.FindDescendant("Title") &&
           (FindAncestorNamed(node, "Windows") || FindAncestorNamed(node, "Popups"));
}

/// What a window or a popup shows, other than the bubbles that hang over them.
bool IsOfAWindow(const SceneNode& node) {
    return (FindAncestorNamed(node, "Windows") || FindAncestorNamed(node, "Popups")) && !IsInBubble(node);
}

/// The HUD's readouts and buttons along the top of the screen: its bar, the statuses and quests on the left
/// and the menus on the right.
bool IsAtTheHudsTop(const SceneNode& node) {
    const SceneNode* hud = FindAncestorNamed(node, "Hud");
    const auto isIn = [&](std::string_view region) {
        const SceneNode* at = FindAncestorNamed(node, region);
        return at && at->GetParent() == hud;
    };
    return hud && (isIn("TopBar") || isIn("Left") || isIn("Right"));
}

/// Clouds veil the seas of the chart not yet charted, and all that lies in them.
bool IsVeil(const SceneNode& node) {
    return FindAncestorNamed(node, "Clouds") != nullptr;
}

/// On a chart, which pans both ways under the window's fixed title and buttons; where it is centred is looked
/// at apart.
bool IsPannable(const SceneNode& node) {
    const auto* view = node.GetComponentInParent<ScrollView>();
    return view && view->horizontal && view->vertical;
}

/// Whether the two pass over each other as one of them is panned.
bool ArePannedApart(const SceneNode& one, const SceneNode& other) {
    return IsPannable(one) != IsPannable(other);
}

/// The raft's marker hangs at the mooring of the sea where it is.
bool IsMooredRaft(const SceneNode* cover, const SceneNode& control) {
    return cover && FindAncestorNamed(*cover, "Raft") && control.GetName() == "Buoy";
}

/// The rate-us popup's hand sweeps across its stars to show how they are tapped.
bool IsDemonstration(const SceneNode& node) {
    const SceneNode* hand = FindAncestorNamed(node, "Hand");
    return hand && FindAncestorNamed(*hand, "RateUsWnd");
}

/// The tutorial's beckoning hand.
bool IsTutorialHand(const SceneNode& node) {
    return node.GetComponentInParent<TutorialAnimatedPointer>() != nullptr;
}

/// What the tutorial's hand inks of its picture's square: across the way it points it leaves an eighth of it
/// clear on either side, and along that way its fingertip and its cuff reach all but a fiftieth of it.
Rect HandInk(const SceneNode& hand, const Rect& square) {
    constexpr float CLEAR_ACROSS = 0.125f;
    constexpr float CLEAR_ALONG = 0.02f;
    const auto* pointer = hand.GetComponentInParent<TutorialAnimatedPointer>();
    const float turn = pointer ? pointer->GetNode().GetLocalEuler().z : 0;
    const bool pointsAcross = std::abs(std::remainder(turn, 180.0f)) > 45;
    const float side = std::min(square.size.x, square.size.y);
    const Vec2 clear = pointsAcross ? Vec2(CLEAR_ALONG, CLEAR_ACROSS) : Vec2(CLEAR_ACROSS, CLEAR_ALONG);
    return {square.position + clear * side, square.size - 2.0f * clear * side};
}

/// A window's title, as its ribbon and its words.
bool IsTitle(const SceneNode& node) {
    return FindAncestorNamed(node, "Heading") != nullptr;
}

/// The faces that the kit gives its buttons, and the edged arrows on them: in whatever ink, such an arrow
/// reads as a round button's, and is tapped as one.
bool LooksLikeButton(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const std::string name = image && image->GetSprite() ? image->GetSprite()->GetName() : "";
    return name.starts_with("ui_button_") || name.starts_with("ui_round_") || name.starts_with("ui_arrow_");
}

/// The warning line or the banner that the node is part of, if any.
const SceneNode* FindBanner(const SceneNode& node) {
    for (const SceneNode* at = &node; at; at = at->GetParent()) {
        const bool isWarning =
            at->GetName() == "Warning" && at->GetParent() && at->GetParent()->GetName() == "Banners";
        if (isWarning || at->GetComponent<AnimatedPopup>()) {
            return at;
        }
    }
    return nullptr;
}

bool IsInBanners(const SceneNode& node) {
    return FindBanner(node) != nullptr;
}

bool IsBanner(const SceneNode& node) {
    return FindBanner(node) == &node;
}

/// What of a window's frame the drawn graphic is, in screen pixels: the whole of a framed window or popup,
/// or the edges of a border drawn round the whole screen, as wide as its sprite's slices.
std::vector<Rect> FindFrameParts(const SceneNode& node, const Rect& drawn, const Rect& screen) {
    if (node.GetName() == "Frame") {
        return {drawn};
    }
    const auto* image = node.GetComponent<Image>();
    const Sprite* sprite = image ? image->GetSprite() : nullptr;
    if (node.GetName() != "Border" || !sprite || !sprite->HasBorder() ||
        drawn.Intersection(screen).GetArea() < 0.9f * screen.GetArea()) {
        return {};
    }
    const SpriteBorder& border = sprite->GetBorder();
    const float scale = image->borderScale * Canvas::GetScaleFactor();
    const Vec2 low{border.left * scale, border.bottom * scale};
    const Vec2 high{border.right * scale, border.top * scale};
    const Vec2 min = drawn.GetMin();
    const Vec2 max = drawn.GetMax();
    return {Rect::FromCorners(min, {max.x, min.y + low.y}), Rect::FromCorners({min.x, max.y - high.y}, max),
            Rect::FromCorners(min, {min.x + low.x, max.y}), Rect::FromCorners({max.x - high.x, min.y}, max)};
}

/// A label laid over a part of its own widget, as a place's name on its picture.
bool IsLabelOf(const SceneNode& text, const SceneNode& control) {
    const SceneNode* widget = control.GetParent();
    return widget && text.GetParent() &&
           (text.GetParent() == widget || text.GetParent()->GetParent() == widget);
}

/// Dims what lies under a window or a popup and stops touches there, as it should.
bool IsModalCover(const SceneNode& node, const Rect& screen) {
    const auto* image = node.GetComponent<Image>();
    const Rect rect = RectTransform::Of(const_cast<SceneNode&>(node)).GetScreenRect();
    const bool isDimmer = image && !image->GetSprite() && !node.GetComponent<Spotlight>() &&
                          image->GetDrawnColor().a >= 0.3f &&
                          rect.Intersection(screen).GetArea() >= 0.9f * screen.GetArea();
    return (node.GetName() == "Scrim" || isDimmer) && !node.GetComponent<Selectable>();
}

/// Lies over all the screen, as a dimmer, a spotlight or the world's picture does, and hides nothing.
bool IsBackdrop(const SceneNode& node, const Rect& screen) {
    const Rect rect = RectTransform::Of(const_cast<SceneNode&>(node)).GetScreenRect();
    return IsModalCover(node, screen) || rect.Intersection(screen).GetArea() >= 0.9f * screen.GetArea();
}

/// While the tutorial holds the screen, only what it points at may be tapped; while a lesson card shows, a
/// tap anywhere reads on.
bool IsHeldByTutorial(const SceneNode* hit) {
    return hit && (hit->GetComponent<TutorialInputBlocker>() || hit->GetComponent<TutorialPopup>());
}

/// A lesson's card, or a tutor's bubble, which takes every tap on the screen until it is read: a control
/// beside it, which the tap does not reach, is held as much as one under the card itself.
bool IsOnLessonCard(const SceneNode& hit) {
    return hit.GetComponentInParent<TutorialPopup>() || hit.GetComponentInParent<TutorPopup>();
}

/// Under a group that lets taps pass through it, as a mark faded to a ghost: what lies under it takes them.
bool PassesTapsOn(const SceneNode& node) {
    for (const SceneNode* above = &node; above; above = above->GetParent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->blocksRaycasts) {
            return true;
        }
    }
    return false;
}

/// Lies unseen over what the tutorial points at, or behind the buttons over where one of them stood a moment
/// ago, and hands the tap on to it.
bool IsHandedOn(const SceneNode* hit) {
    return hit && (hit->GetComponent<TutorialObjectButton>() || hit->GetComponent<TapRelay>());
}

/// Whether a list, a strip or a chart can bring the part of a text that its mask or the screen cuts into
/// view: it scrolls that way, and its content holds the whole text.
bool CanScrollToward(const ScrollView& view, const Rect& whole, const Rect& visible) {
    const Rect content = view.content->GetScreenRect();
    const auto isRevealed = [&](int axis, bool scrolls) {
        const bool isCut = whole.GetMin()[axis] < visible.GetMin()[axis] - SLACK ||
                           whole.GetMax()[axis] > visible.GetMax()[axis] + SLACK;
        const bool isHeld = whole.GetMin()[axis] >= content.GetMin()[axis] - SLACK &&
                            whole.GetMax()[axis] <= content.GetMax()[axis] + SLACK;
        return !isCut || (scrolls && isHeld);
    };
    return isRevealed(0, view.horizontal) && isRevealed(1, view.vertical);
}

/// The node, or its nearest ancestor, that a tap or a press on it would reach.
const SceneNode* FindNearestHandler(const SceneNode& node) {
    auto* at = const_cast<SceneNode*>(&node);
    for (SceneNode* handler : {EventSystem::FindHandler<IPointerClickHandler>(at),
                               EventSystem::FindHandler<IPointerDownHandler>(at)}) {
        if (handler) {
            return handler;
        }
    }
    return nullptr;
}

/// Where a text's characters are drawn, in screen pixels.
Rect InkOnScreen(const Text& text, const Canvas& canvas) {
    const Rect ink = text.GetInkRect();
    const auto toScreen = [&](Vec2 corner) {
        return canvas.WorldToScreen(text.GetNode().TransformPoint({corner, 0}));
    };
    const Vec2 one = toScreen(ink.GetMin());
    const Vec2 other = toScreen(ink.GetMax());
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

Rect ClipOf(const Canvas& canvas, const CanvasItem& item, const Rect& screen) {
    if (!item.clip || !canvas.IsOnScreen()) {
        return screen;
    }
    return Rect::FromCorners(canvas.WorldToScreen({item.clip->GetMin(), 0}),
                             canvas.WorldToScreen({item.clip->GetMax(), 0}));
}

/// Where the image's sprite is drawn in its rectangle: all of it, or as much as keeps its shape, centred.
Rect FitSprite(const Image& image, const Rect& rect) {
    const Vec2 shape = image.GetShownSprite()->GetSize();
    if (!image.preserveAspect || shape.x <= 0 || shape.y <= 0) {
        return rect;
    }
    const float scale = std::min(rect.size.x / shape.x, rect.size.y / shape.y);
    return {rect.GetCenter() - shape * scale / 2.0f, shape * scale};
}

/// A bubble's tail, which points from its bubble at what speaks.
bool IsTail(const SceneNode& node) {
    return node.GetName() == "Tail" && IsInBubble(node);
}

/// Where a tail's middle line leaves its bubble and where it ends, on the screen from the bottom left.
std::pair<Vec2, Vec2> FindTailEnds(const SceneNode& tail) {
    const Rect own = tail.GetComponent<RectTransform>()->GetRect();
    const auto* canvas = tail.GetComponentInParent<Canvas>();
    const auto toScreen = [&](Vec2 point) { return canvas->WorldToScreen(tail.TransformPoint({point, 0})); };
    return {toScreen({own.GetCenter().x, own.GetMax().y}), toScreen({own.GetCenter().x, own.GetMin().y})};
}

/// Where the hero's figure is drawn, in screen pixels from the bottom left, with the tool in his hand or
/// without it; empty when he is not in sight.
Rect FindHeroOnScreen(const Rect& screen, bool withHeldTool = true) {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    const Camera* camera = Camera::GetMain();
    if (!hero || !camera || !hero->IsActiveInHierarchy()) {
        return {};
    }
    const auto isHeld = [&](const SceneNode& node) {
        const SceneNode* hand = FindAncestorNamed(node, Outfit::PIVOT_RIGHT_HAND);
        return hand && hand->IsWithin(*hero);
    };
    std::optional<Bounds> figure;
    for (const MeshRenderer* mesh : hero->GetComponentsInChildren<MeshRenderer>()) {
        if (withHeldTool || !isHeld(mesh->GetNode())) {
            figure ? figure->Encapsulate(mesh->GetBounds()) : void(figure = mesh->GetBounds());
        }
    }
    if (!figure) {
        return {};
    }
    // The crown and the feet on his axis and the sides at his waist: the box's corners would stand out
    // beyond the figure, seen from above.
    const Vec3 half = figure->size * 0.5f;
    const std::vector<Vec3> outline{{0, half.y, 0},  {0, -half.y, 0}, {half.x, 0, 0},
                                    {-half.x, 0, 0}, {0, 0, half.z},  {0, 0, -half.z}};
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& offset : outline) {
        const Vec3 point = camera->WorldToScreenPoint(figure->center + offset);
        if (point.z <= 0) {
            return {};
        }
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    return Rect::FromCorners(low, high).Intersection(screen);
}

/// Points along the rod in the hero's hand, from his hand to its tip, in screen pixels from the bottom left;
/// none when he holds no rod or is not in sight. A rod held out slants, and the box round it is mostly air.
std::vector<Vec2> SampleHeldRod() {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    const Camera* camera = Camera::GetMain();
    const SceneNode* hand = hero ? hero->FindDescendant(Outfit::PIVOT_RIGHT_HAND) : nullptr;
    const SceneNode* tip = hand ? hand->FindDescendant("RodTip") : nullptr;
    if (!camera || !tip || !tip->IsActiveInHierarchy()) {
        return {};
    }
    constexpr int STEPS = 24;
    std::vector<Vec2> points;
    for (int step = 0; step <= STEPS; ++step) {
        const Vec3 point = camera->WorldToScreenPoint(
            glm::mix(hand->GetPosition(), tip->GetPosition(), static_cast<float>(step) / STEPS));
        if (point.z > 0) {
            points.emplace_back(point);
        }
    }
    return points;
}

} // namespace

ScreenRules::ScreenRules() : _screen{{}, Screen::GetSize()} {
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        std::vector<CanvasItem> items;
        canvas->CollectItems(items);
        for (const CanvasItem& item : items) {
            SceneNode& node = item.graphic->GetNode();
            const auto* rect = node.GetComponent<RectTransform>();
            const bool paints =
                dynamic_cast<const Image*>(item.graphic) || dynamic_cast<const Text*>(item.graphic);
            if (!rect || !paints || item.alpha * item.graphic->GetDrawnColor().a < LEAST_VISIBLE_ALPHA) {
                continue;
            }
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            const Rect whole = text ? InkOnScreen(*text, *canvas) : rect->GetScreenRect();
            const Rect visible = whole.Intersection(ClipOf(*canvas, item, _screen)).Intersection(_screen);
            if (!visible.IsEmpty()) {
                _drawn.push_back({item.graphic, node, whole, visible, static_cast<int>(_drawn.size()),
                                  item.alpha * item.graphic->GetDrawnColor().a});
            }
        }
    }
    for (Drawn& drawn : _drawn) {
        drawn.isDimmed = IsDimmed(drawn.order, drawn.visible.GetCenter());
        const auto* text = dynamic_cast<const Text*>(drawn.graphic);
        if (text && !text->GetPlainText().empty() && !drawn.isDimmed) {
            _texts.push_back(&drawn);
        }
    }
    for (const UiItem& item : ListUi()) {
        if (item.control && item.node == item.control && !item.node->GetComponent<ScrollView>() &&
            !IsHandedOn(item.node.Get())) {
            const Rect whole = RectTransform::Of(*item.node).GetScreenRect();
            const Rect visible = Rect{FlipY(item.rect.GetMin() + Vec2(0, item.rect.size.y)), item.rect.size};
            const Control control{item.node, whole, visible, item.isButton};
            if (whole.Intersection(_screen).GetArea() <= LARGEST_CONTROL_SHARE * _screen.GetArea() &&
                !IsUnderModalCover(control) && (control.isReached || !IsStripOfItself(control))) {
                _controls.push_back(control);
            }
        }
    }
}

std::vector<std::string> ScreenRules::FindFaults() const {
    std::vector<std::string> faults;
    // Covered
    CheckTextsApart(faults);
    CheckTextsSeen(faults);
    CheckTextsOffPictures(faults);
    CheckTextsOffPortraits(faults);
    CheckNamesOffIcons(faults);
    CheckCountsOffIconsArt(faults);
    CheckTextsWithinTheirRings(faults);
    CheckTitlesApart(faults);
    CheckFramesApart(faults);
    CheckBannersClear(faults);
    CheckBannersOffDimmedControls(faults);
    CheckGainsClear(faults);
    CheckBannersOffFrames(faults);
    CheckBubblesOffHudsTop(faults);
    CheckBubblesOffHero(faults);
    CheckSpeechOverWindows(faults);
    CheckTailsOnSpeakers(faults);
    CheckHandOffTexts(faults);
    CheckHandOffHero(faults);
    CheckHandOnScreen(faults);
    CheckHandAimedAtTarget(faults);
    CheckHandTouchesTarget(faults);
    CheckMarksOffHero(faults);
    CheckHudOffHero(faults);
    CheckWorldButtonsOffHero(faults);
    CheckHandOffControls(faults);
    CheckLessonOffHud(faults);
    CheckLessonApartFromHud(faults);
    CheckLessonTextsApart(faults);
    CheckLessonTextsInFrame(faults);
    CheckLessonOffControls(faults);
    CheckLessonOffBars(faults);
    CheckTextsWholeInLight(faults);
    CheckLightUndimmed(faults);
    CheckTipsOverTheLessonsDim(faults);
    CheckLightOnOneControl(faults);
    CheckLightOnItsControl(faults);
    // Cut or shrunk
    CheckTextsWhole(faults);
    CheckTextsWithinTheirControls(faults);
    CheckCountsWithinTheirTiles(faults);
    CheckRowsShareTypeSize(faults);
    CheckCaptionsShareTypeSize(faults);
    CheckNothingSquashed(faults);
    CheckTextsReadable(faults);
    CheckNoWhiteOnPaper(faults);
    CheckWindowsNearTheirSize(faults);
    // Hidden
    CheckControlsUncovered(faults);
    CheckDimmedUntouched(faults);
    CheckStripsTakeNoTap(faults);
    CheckControlsInSight(faults);
    CheckControlsInTheirWindows(faults);
    CheckControlsApart(faults);
    CheckPicturesInTheirWindows(faults);
    CheckMarksOffFrames(faults);
    CheckWidgetButtonsApart(faults);
    CheckWidgetButtonsInSight(faults);
    CheckWidgetOnScreen(faults);
    CheckWidgetBesideItsPiece(faults);
    CheckWidgetOffHero(faults);
    CheckDescriptionOffHero(faults);
    CheckHintsApartFromControls(faults);
    CheckBubblesAndPopupsOnScreen(faults);
    // Too small
    CheckControlsLargeEnough(faults);
    CheckControlsUncutToSlivers(faults);
    // Unlike the others
    CheckClosesAlike(faults);
    // Falsely alive
    CheckLockedLooks(faults);
    CheckBadgesOfLockedControls(faults);
    CheckFacesSolid(faults);
    CheckGhostsTakeNoTap(faults);
    CheckUntappedMarksLookFaint(faults);
    CheckCaptionsClear(faults);
    CheckRedCountsEdgedInRed(faults);
    CheckPricesBesidePaleButtons(faults);
    CheckShortPricesBesideBrightButtons(faults);
    CheckHeldLooks(faults);
    CheckDeadLooks(faults);
    CheckUnheardControls(faults);
    CheckArrowsShowADrag(faults);
    // In another language
    CheckTextsInTheLanguage(faults);
    std::vector<std::string> once;
    for (std::string& fault : faults) {
        if (std::ranges::find(once, fault) == once.end()) {
            once.push_back(std::move(fault));
        }
    }
    return once;
}

std::vector<std::string> ScreenRules::FindColourInGrey(const Screenshot& frame) const {
    // How far apart the strongest and the weakest channel may lie in a pixel that reads as grey.
    constexpr float MOST_CHROMA = 0.08f;
    std::vector<std::string> faults;
    for (const Drawn& drawn : _drawn) {
        const auto* image = dynamic_cast<const Image*>(drawn.graphic);
        if (!image || !image->GetSprite() || !IsGreyedByGroup(*drawn.node) ||
            IsBackdrop(*drawn.node, _screen)) {
            continue;
        }
        const Vec2 middle = drawn.visible.GetCenter();
        const Color pixel =
            frame.GetPixel(static_cast<int>(middle.x), frame.height - 1 - static_cast<int>(middle.y));
        const float chroma = std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
        if (chroma > MOST_CHROMA) {
            faults.push_back(
                fmt::format("{} is greyed, but drawn in colour ({:.2f},{:.2f},{:.2f}) at its middle",
                            Describe(*drawn.node), pixel.r, pixel.g, pixel.b));
        }
    }
    return faults;
}

void ScreenRules::CheckTextsApart(std::vector<std::string>& faults) const {
    const auto overlapsMuch = [](const Rect& one, const Rect& other) {
        return one.Intersection(other).GetArea() >
               TOLERATED_OVERLAP * std::min(one.GetArea(), other.GetArea());
    };
    for (auto text = _texts.begin(); text != _texts.end(); ++text) {
        const Drawn& one = **text;
        if (IsInBubble(*one.node) || IsInBanners(*one.node)) {
            continue;
        }
        for (auto other = _texts.begin(); other != text; ++other) {
            const Drawn& two = **other;
            if (!IsInBubble(*two.node) && !IsInBanners(*two.node) && !IsRelated(*one.node, *two.node) &&
                !ArePannedApart(*one.node, *two.node) && overlapsMuch(one.visible, two.visible)) {
                faults.push_back(
                    fmt::format("text {} lies over text {}", Describe(*one.node), Describe(*two.node)));
            }
        }
        for (const Control& control : _controls) {
            if (!IsRelated(*one.node, *control.node) && !IsLabelOf(*one.node, *control.node) &&
                !ArePannedApart(*one.node, *control.node) && !IsVeil(*one.node) &&
                !IsInBubble(*control.node) && overlapsMuch(one.visible, control.visible)) {
                faults.push_back(fmt::format("text {} and button {} overlap", Describe(*one.node),
                                             Describe(*control.node)));
            }
        }
    }
}

void ScreenRules::CheckTextsWhole(std::vector<std::string>& faults) const {
    for (const Drawn* text : _texts) {
        const SceneNode& node = *text->node;
        if (static_cast<const Text*>(text->graphic)->IsOverflowing()) {
            faults.push_back(fmt::format("text {} does not fit its box", Describe(node)));
        }
        const auto* scroll = node.GetComponentInParent<ScrollView>();
        const auto canReveal = [&](const Rect& shown) {
            return scroll && CanScrollToward(*scroll, text->whole, shown);
        };
        if (!Encloses(_screen, text->whole) && !canReveal(text->whole.Intersection(_screen))) {
            faults.push_back(fmt::format("text {} is cut by the screen's edge", Describe(node)));
        }
        const SceneNode* frame = FindAncestorNamed(node, "Frame");
        const Rect room = frame ? RectTransform::Of(const_cast<SceneNode&>(*frame)).GetScreenRect() : _screen;
        if (frame && !FindAncestorNamed(node, "Heading") && !Encloses(room, text->whole) &&
            !canReveal(text->whole.Intersection(room))) {
            faults.push_back(fmt::format("text {} is cut by its window's edge", Describe(node)));
        }
        const bool isCut =
            !Encloses(text->visible, text->whole.Grown(-SLACK)) && Encloses(_screen, text->whole);
        if (isCut && !canReveal(text->visible)) {
            faults.push_back(fmt::format("text {} is cut by the edge of what holds it", Describe(node)));
        }
    }
}

void ScreenRules::CheckTextsWithinTheirControls(std::vector<std::string>& faults) const {
    // The rim that the kit's slots and round faces draw along their edge, as a share of their size.
    constexpr float RIM_SHARE = 4.0f / 96;
    for (const Drawn* text : _texts) {
        // The nearest control above the text.
        const Control* holder = nullptr;
        for (const SceneNode* at = text->node.Get(); at && !holder; at = at->GetParent()) {
            const auto found =
                std::ranges::find_if(_controls, [&](const Control& one) { return one.node == at; });
            holder = found == _controls.end() ? nullptr : &*found;
        }
        // Only a caption laid in its button's face: counts and badges may sit on the corners.
        const SceneNode* face = text->node->GetParent();
        if (!holder || !face || face->GetName() != "Face" || IsInBubble(*text->node)) {
            continue;
        }
        // The characters and their outline, inside the rim.
        const auto& graphic = *static_cast<const Text*>(text->graphic);
        const float outline =
            graphic.effects.outlineWidth * graphic.GetShownFontSize() * Canvas::GetScaleFactor();
        const Rect& control = holder->whole;
        const float rim = RIM_SHARE * std::min(control.size.x, control.size.y);
        const float left = text->whole.GetMin().x - outline;
        const float right = text->whole.GetMax().x + outline;
        if (left < control.GetMin().x + rim || right > control.GetMax().x - rim) {
            faults.push_back(fmt::format("text {} runs onto the sides of {}", Describe(*text->node),
                                         Describe(*holder->node)));
        }
    }
}

void ScreenRules::CheckCountsWithinTheirTiles(std::vector<std::string>& faults) const {
    for (const Drawn* text : _texts) {
        const SceneNode* tile = text->node->GetParent();
        const SceneNode* background = tile ? tile->Find("Background") : nullptr;
        if (text->node->GetName() != "Count" || !background || IsInBubble(*text->node)) {
            continue;
        }
        const auto& graphic = *static_cast<const Text*>(text->graphic);
        const float outline =
            graphic.effects.outlineWidth * graphic.GetShownFontSize() * Canvas::GetScaleFactor();
        if (!Encloses(Ref(background->GetComponent<RectTransform>())->GetScreenRect(),
                      text->whole.Grown(outline))) {
            faults.push_back(fmt::format("count {} runs over the edge of its tile {}", Describe(*text->node),
                                         Describe(*tile)));
        }
    }
}

void ScreenRules::CheckRowsShareTypeSize(std::vector<std::string>& faults) const {
    // Reference pixels that rounding may leave between two sizes.
    constexpr float SIZE_SLACK = 0.5f;
    // Like texts of like rows stand at the same path, and are set in the same style.
    std::map<std::pair<std::string, float>, std::vector<const Text*>> rows;
    for (const Drawn* drawn : _texts) {
        const auto* text = static_cast<const Text*>(drawn->graphic);
        if (!IsInBubble(*drawn->node)) {
            rows[{drawn->node->GetPath(), text->GetFontSize()}].push_back(text);
        }
    }
    for (const auto& [path, texts] : rows) {
        const auto [smallest, largest] =
            std::ranges::minmax_element(texts, {}, [](const Text* text) { return text->GetShownFontSize(); });
        if ((*largest)->GetShownFontSize() - (*smallest)->GetShownFontSize() > SIZE_SLACK) {
            faults.push_back(
                fmt::format("text {} is drawn at {:.1f}, where its like in another row is at {:.1f}",
                            Describe((*smallest)->GetNode()), (*smallest)->GetShownFontSize(),
                            (*largest)->GetShownFontSize()));
        }
    }
}

void ScreenRules::CheckCaptionsShareTypeSize(std::vector<std::string>& faults) const {
    constexpr float SIZE_SLACK = 0.5f;
    // The largest caption drawn of each style: a caption that fits is drawn at its style's size.
    std::map<float, const Text*> largest;
    std::vector<const Text*> captions;
    for (const Drawn* drawn : _texts) {
        const SceneNode* face = drawn->node->GetParent();
        if (face && face->GetName() == "Face" && FindAncestorNamed(*drawn->node, "Hud")) {
            const auto* text = static_cast<const Text*>(drawn->graphic);
            const Text*& most = largest[text->GetFontSize()];
            most = most && most->GetShownFontSize() >= text->GetShownFontSize() ? most : text;
            captions.push_back(text);
        }
    }
    for (const Text* caption : captions) {
        const Text& most = *largest[caption->GetFontSize()];
        if (most.GetShownFontSize() - caption->GetShownFontSize() > SIZE_SLACK) {
            faults.push_back(fmt::format("the caption {} is drawn at {:.1f}, where {} is at {:.1f}",
                                         Describe(caption->GetNode()), caption->GetShownFontSize(),
                                         Describe(most.GetNode()), most.GetShownFontSize()));
        }
    }
}

void ScreenRules::CheckTextsReadable(std::vector<std::string>& faults) const {
    constexpr float ROUNDING = 0.05f; // Screen pixels.
    const float least = LEAST_TYPE_SIZE * Canvas::GetScaleFactor();
    for (const Drawn* drawn : _texts) {
        if (!IsOfAWindow(*drawn->node) && !FindAncestorNamed(*drawn->node, "Hud")) {
            continue;
        }
        const auto& text = static_cast<const Text&>(*drawn->graphic);
        const RectTransform& rect = RectTransform::Of(*drawn->node);
        const float own = rect.GetRect().size.y;
        // What the text's own units come to on the screen, with every scaling of its windows.
        const float shown = own > 0 ? text.GetShownFontSize() * rect.GetScreenRect().size.y / own : 0;
        if (shown > 0 && shown < least - ROUNDING) {
            faults.push_back(
                fmt::format("{} \"{}\" is set in {:.1f} px type, under the {:.1f} px a player reads",
                            Describe(*drawn->node), text.GetPlainText(), shown, least));
        }
    }
}

bool ScreenRules::IsOverAPicture(const Drawn& text) const {
    const Vec2 middle = text.whole.GetCenter();
    return std::ranges::any_of(_drawn, [&](const Drawn& under) {
        const auto* image = dynamic_cast<const Image*>(under.graphic);
        return under.order < text.order && image && image->GetSprite() && !IsPaper(*image) &&
               under.whole.Contains(middle);
    });
}

void ScreenRules::CheckNoWhiteOnPaper(std::vector<std::string>& faults) const {
    constexpr float PALE = 0.9f;
    for (const Drawn* drawn : _texts) {
        const Color color = drawn->graphic->GetColor();
        const Image* backing = FindBacking(*drawn->node);
        const bool isWhite = color.r > PALE && color.g > PALE && color.b > PALE;
        const bool isOnAPage = IsOfAWindow(*drawn->node) || FindAncestorNamed(*drawn->node, "Hud");
        if (isWhite && isOnAPage && backing && IsPaper(*backing) && !IsOverAPicture(*drawn)) {
            faults.push_back(fmt::format("{} is white on the paper of {}", Describe(*drawn->node),
                                         backing->GetNode().GetPath()));
        }
    }
}

void ScreenRules::CheckNothingSquashed(std::vector<std::string>& faults) const {
    // Screen pixels: thinner than this, a picture or a text reads as a stray line. Plain fills, as rules
    // and the chart's graticule, are drawn thin on purpose.
    constexpr float THINNEST = 2;
    constexpr float LONGEST_THIN = 12;
    for (const Drawn& drawn : _drawn) {
        const auto* image = dynamic_cast<const Image*>(drawn.graphic);
        const auto* text = dynamic_cast<const Text*>(drawn.graphic);
        const bool shows = (image && image->GetSprite()) || (text && !text->GetPlainText().empty());
        const float thin = std::min(drawn.whole.size.x, drawn.whole.size.y);
        const float thick = std::max(drawn.whole.size.x, drawn.whole.size.y);
        if (shows && thin < THINNEST && thick > LONGEST_THIN) {
            faults.push_back(fmt::format("{} is drawn squashed to {:.1f}x{:.1f} px", Describe(*drawn.node),
                                         drawn.whole.size.x, drawn.whole.size.y));
        }
    }
}

bool ScreenRules::IsDimmed(int order, Vec2 point) const {
    return std::ranges::any_of(_drawn, [&](const Drawn& drawn) {
        return drawn.order > order && drawn.visible.Contains(point) && IsModalCover(*drawn.node, _screen);
    });
}

bool ScreenRules::IsStripOfItself(const Control& control) {
    // In the control's own units, as the pointer routing measures what the masks leave of a graphic.
    const Vec2 own = RectTransform::Of(*control.node).GetRect().size;
    if (own.x <= 0 || own.y <= 0 || control.whole.IsEmpty()) {
        return false;
    }
    const Vec2 shown = control.visible.size * own / control.whole.size;
    return EventSystem::IsSliver(shown.x, own.x) || EventSystem::IsSliver(shown.y, own.y);
}

void ScreenRules::CheckStripsTakeNoTap(std::vector<std::string>& faults) const {
    for (const Control& control : _controls) {
        const SceneNode* above = control.node->GetParent();
        const bool isInAList = above && above->GetComponentInParent<ScrollView>();
        if (control.isReached && isInAList && IsStripOfItself(control)) {
            faults.push_back(fmt::format("button {} is scrolled to a strip of {:.0f}x{:.0f} px at its list's "
                                         "edge, yet a tap at its middle chooses it",
                                         Describe(*control.node), control.visible.size.x,
                                         control.visible.size.y));
        }
    }
}

bool ScreenRules::IsUnderModalCover(const Control& control) const {
    return IsDimmed(OrderOf(*control.node), control.visible.GetCenter());
}

const ScreenRules::Drawn* ScreenRules::FindCover(const Control& control) const {
    const Vec2 middle = control.visible.GetCenter();
    const int own = OrderOf(*control.node);
    for (const Drawn& drawn : _drawn) {
        const bool isAbove = drawn.order > own && !IsRelated(*drawn.node, *control.node) &&
                             !ArePannedApart(*drawn.node, *control.node);
        if (isAbove && drawn.visible.Contains(middle) && !IsBackdrop(*drawn.node, _screen) &&
            !IsInBubble(*drawn.node) && !IsDemonstration(*drawn.node) && !IsVeil(*drawn.node) &&
            !IsMooredRaft(drawn.node.Get(), *control.node) && !IsInBanners(*drawn.node) &&
            !dynamic_cast<const Text*>(drawn.graphic)) {
            return &drawn;
        }
    }
    return nullptr;
}

void ScreenRules::CheckControlsUncovered(std::vector<std::string>& faults) const {
    for (const Control& control : _controls) {
        if (IsInBubble(*control.node)) {
            continue;
        }
        if (const Drawn* cover = FindCover(control)) {
            faults.push_back(
                fmt::format("button {} lies under {}", Describe(*control.node), Describe(*cover->node)));
        } else if (const SceneNode* hit = EventSystem::Raycast(control.visible.GetCenter());
                   !control.isReached && !PassesTapsOn(*control.node) && !IsHeldByTutorial(hit) &&
                   !IsHandedOn(hit) && !IsMooredRaft(hit, *control.node)) {
            faults.push_back(fmt::format("a tap on button {} reaches {}", Describe(*control.node),
                                         hit ? hit->GetPath() : "nothing"));
        }
    }
}

void ScreenRules::CheckDimmedUntouched(std::vector<std::string>& faults) const {
    for (const Drawn& drawn : _drawn) {
        if (!drawn.isDimmed) {
            continue;
        }
        const std::vector<SceneNode*> touched = TouchInputBeh::FindTouched(drawn.visible.GetCenter());
        if (std::ranges::find(touched, drawn.node.Get()) != touched.end()) {
            faults.push_back(
                fmt::format("a finger on the dim over {} still touches it", Describe(*drawn.node)));
        }
    }
}

void ScreenRules::CheckControlsInSight(std::vector<std::string>& faults) const {
    // A picture fainter than this is a glow or a shadow through which the control reads whole.
    constexpr float LEAST_HIDING_ALPHA = 0.5f;
    for (const Control& control : _controls) {
        if (!control.isReached || IsInBubble(*control.node) || FindCover(control)) {
            continue;
        }
        const int own = OrderOf(*control.node);
        // A label of the control's own widget, as a place's name on its picture, that hands a tap on to it.
        const auto isOwnLabel = [&control](const Drawn& drawn, const Rect& shared) {
            const SceneNode* hit = EventSystem::Raycast(shared.GetCenter());
            return IsLabelOf(*drawn.node, *control.node) && hit &&
                   FindNearestHandler(*hit) == control.node.Get();
        };
        for (const Drawn& drawn : _drawn) {
            const Rect overlap = drawn.visible.Intersection(control.visible);
            const float shared = overlap.GetArea();
            if (drawn.order > own && shared > TOLERATED_OVERLAP * control.visible.GetArea() &&
                !isOwnLabel(drawn, overlap) && drawn.alpha >= LEAST_HIDING_ALPHA &&
                !dynamic_cast<const Text*>(drawn.graphic) && !IsRelated(*drawn.node, *control.node) &&
                !ArePannedApart(*drawn.node, *control.node) && !IsBackdrop(*drawn.node, _screen) &&
                !IsInBubble(*drawn.node) && !IsDemonstration(*drawn.node) && !IsVeil(*drawn.node) &&
                !IsMooredRaft(drawn.node.Get(), *control.node) && !IsInBanners(*drawn.node) &&
                !IsTutorialHand(*drawn.node)) {
                faults.push_back(fmt::format("button {} lies {:.0f} % under {}", Describe(*control.node),
                                             100 * shared / control.visible.GetArea(),
                                             Describe(*drawn.node)));
                break;
            }
        }
    }
}

void ScreenRules::CheckControlsApart(std::vector<std::string>& faults) const {
    for (auto one = _controls.begin(); one != _controls.end(); ++one) {
        for (auto other = _controls.begin(); other != one; ++other) {
            // A list's rows pass under what stands over the list, and the chart's places under its frame's
            // buttons; places that pan together stay as they lie, over each other or apart.
            const Rect shared = one->visible.Intersection(other->visible);
            if (one->isReached && other->isReached && !IsRelated(*one->node, *other->node) &&
                !IsInBubble(*one->node) && !IsInBubble(*other->node) &&
                !ArePannedApart(*one->node, *other->node) && !IsMooredRaft(one->node.Get(), *other->node) &&
                !IsMooredRaft(other->node.Get(), *one->node) && shared.size.x > SLACK &&
                shared.size.y > SLACK) {
                faults.push_back(fmt::format("button {} and button {} overlap by {:.0f}x{:.0f} px",
                                             Describe(*one->node), Describe(*other->node), shared.size.x,
                                             shared.size.y));
            }
        }
    }
}

void ScreenRules::CheckWindowsNearTheirSize(std::vector<std::string>& faults) {
    // A frame a little too tall for a wide screen is made a little smaller, and reads as well. One made much
    // smaller has a line that does not wrap, and every word in it reads small.
    constexpr float LEAST_SCALE = 0.85f;
    for (const ShrinkToFit* fitted : Scenes::FindComponents<ShrinkToFit>()) {
        const float scale = fitted->GetNode().GetLocalScale().y;
        if (fitted->GetNode().IsActiveInHierarchy() && scale < LEAST_SCALE) {
            faults.push_back(fmt::format("{} is made {:.0f} % of its size to fit the screen",
                                         Describe(fitted->GetNode()), scale * 100));
        }
    }
}

void ScreenRules::CheckControlsLargeEnough(std::vector<std::string>& faults) const {
    const float least = LEAST_TOUCH_SIZE * Canvas::GetScaleFactor() - SLACK;
    for (const Control& control : _controls) {
        const float across = std::min(control.whole.size.x, control.whole.size.y);
        if (control.isReached && across < least) {
            faults.push_back(fmt::format("button {} is {:.0f} px across, under {:.0f}",
                                         Describe(*control.node), across, least + SLACK));
        }
    }
}

std::vector<std::string> ScreenRules::FindHeroFaults() const {
    std::vector<std::string> faults;
    CheckHudOffHero(faults);
    CheckWorldButtonsOffHero(faults);
    return faults;
}

std::vector<std::string> ScreenRules::FindControlsCutSmall() const {
    std::vector<std::string> faults;
    CheckControlsUncutToSlivers(faults);
    return faults;
}

Rect ScreenRules::FindWindowsEdge(const SceneNode& node) const {
    const SceneNode* frame = FindAncestorNamed(node, "Frame");
    Rect room = frame ? RectTransform::Of(const_cast<SceneNode&>(*frame)).GetScreenRect() : _screen;
    for (const SceneNode* above = node.GetParent(); above; above = above->GetParent()) {
        const Rect mask = RectTransform::Of(const_cast<SceneNode&>(*above)).GetScreenRect();
        if (above->GetComponent<RectMask>() &&
            2 * mask.Intersection(_screen).GetArea() >= _screen.GetArea()) {
            room = room.Intersection(mask);
        }
    }
    return room.Intersection(_screen);
}

void ScreenRules::CheckControlsUncutToSlivers(std::vector<std::string>& faults) const {
    const float least = LEAST_TOUCH_SIZE * Canvas::GetScaleFactor() - SLACK;
    const auto across = [](const Rect& rect) { return std::min(rect.size.x, rect.size.y); };
    for (const Control& control : _controls) {
        const Rect seen = control.whole.Intersection(FindWindowsEdge(*control.node));
        if (across(control.whole) >= least && !seen.IsEmpty() && across(seen) < least) {
            faults.push_back(
                fmt::format("button {} is cut by an edge to {:.0f}x{:.0f} px, under {:.0f} across",
                            Describe(*control.node), seen.size.x, seen.size.y, least + SLACK));
        }
    }
}

void ScreenRules::CheckClosesAlike(std::vector<std::string>& faults) const {
    const Sprite* red = Sprite::Get(kit::RoundButtonSprite(kit::Tone::Primary));
    for (const Control& control : _controls) {
        const auto* button = control.node->GetComponent<Selectable>();
        const SceneNode* face = button ? button->pressedBody.Get() : nullptr;
        const auto* image = face ? face->GetComponent<Image>() : nullptr;
        if (control.node->GetName() == "Close" && image && image->GetSprite() != red) {
            faults.push_back(
                fmt::format("close {} is unlike the red one of every other window", Describe(*control.node)));
        }
    }
}

void ScreenRules::CheckLockedLooks(std::vector<std::string>& faults) const {
    for (const Control& control : _controls) {
        const auto* selectable = control.node->GetComponent<Selectable>();
        if (!selectable || selectable->AcceptsInput() || !selectable->IsActiveAndEnabled()) {
            continue;
        }
        if (!LooksLocked(*selectable)) {
            faults.push_back(
                fmt::format("button {} cannot be used but looks as if it could", Describe(*control.node)));
        }
    }
}

void ScreenRules::CheckBadgesOfLockedControls(std::vector<std::string>& faults) const {
    for (const Control& control : _controls) {
        const auto* selectable = control.node->GetComponent<Selectable>();
        if (!selectable || selectable->AcceptsInput() || !selectable->IsActiveAndEnabled()) {
            continue;
        }
        for (const Image* image : control.node->GetComponentsInChildren<Image>()) {
            const SceneNode* badge = image->GetNode().GetName() == "Badge" ? &image->GetNode() : nullptr;
            if (badge && image->IsActiveAndEnabled() && !image->greyscale && !IsGreyedByGroup(*badge)) {
                faults.push_back(
                    fmt::format("button {} cannot be used, but its badge is drawn in colour, as if "
                                "it asked for a tap",
                                Describe(*control.node)));
            }
        }
    }
}

void ScreenRules::CheckFacesSolid(std::vector<std::string>& faults) const {
    // Under this, what lies behind shows through the face well enough to be seen.
    constexpr float LEAST_SOLID_ALPHA = 0.9f;
    for (const Control& control : _controls) {
        const auto* selectable = control.node->GetComponent<Selectable>();
        const Graphic* face = selectable ? selectable->targetGraphic.Get() : nullptr;
        const auto drawn = std::ranges::find(_drawn, face, &Drawn::graphic);
        // A mark in the world fades on purpose near the screen's edges, where it would pass for the HUD's.
        const bool isFadingMark =
            control.node->GetComponentInParent<ClearOfHud>() && selectable->AcceptsInput();
        if (!face || drawn == _drawn.end() || drawn->isDimmed || drawn->alpha >= LEAST_SOLID_ALPHA ||
            !LooksLikeButton(*face) || isFadingMark || IsBacked(*drawn, *control.node)) {
            continue;
        }
        const char* reading =
            selectable->AcceptsInput()
                ? "can be used, but is drawn see-through, as one that cannot"
                : "cannot be used, and is drawn see-through, a ghost over what lies behind it";
        faults.push_back(fmt::format("button {} {}", Describe(*control.node), reading));
    }
}

void ScreenRules::CheckGhostsTakeNoTap(std::vector<std::string>& faults) const {
    // Fainter than this, a control reads as a ghost of one out of use, whatever it is for.
    constexpr float LEAST_USABLE_ALPHA = 0.5f;
    for (const Control& control : _controls) {
        const auto* selectable = control.node->GetComponent<Selectable>();
        if (!control.isReached || !selectable || !selectable->AcceptsInput() || IsInBubble(*control.node)) {
            continue;
        }
        std::optional<float> strongest;
        for (const Drawn& drawn : _drawn) {
            if (drawn.node->IsWithin(*control.node) && !drawn.isDimmed) {
                strongest = std::max(strongest.value_or(0.0f), drawn.alpha);
            }
        }
        if (strongest && *strongest < LEAST_USABLE_ALPHA) {
            faults.push_back(fmt::format("button {} takes a tap, but is drawn at {:.0f}%, a ghost of itself",
                                         Describe(*control.node), 100 * *strongest));
        }
    }
}

void ScreenRules::CheckUntappedMarksLookFaint(std::vector<std::string>& faults) const {
    // A little over a ghost's faintness, for the last frame of a fade.
    constexpr float MOST_GHOST_ALPHA = ClearOfHud::GHOST_ALPHA + 0.05f;
    for (const Control& control : _controls) {
        const auto* mark = control.node->GetComponentInParent<ClearOfHud>();
        const auto* group = mark ? mark->GetNode().GetComponent<CanvasGroup>() : nullptr;
        if (!group || group->blocksRaycasts) {
            continue;
        }
        std::optional<float> strongest;
        for (const Drawn& drawn : _drawn) {
            if (drawn.node->IsWithin(*control.node) && !drawn.isDimmed) {
                strongest = std::max(strongest.value_or(0.0f), drawn.alpha);
            }
        }
        if (strongest && *strongest > MOST_GHOST_ALPHA) {
            faults.push_back(fmt::format("mark {} takes no tap, but is drawn at {:.0f}%, as if it took one",
                                         Describe(*control.node), 100 * *strongest));
        }
    }
}

bool ScreenRules::IsBackingOfAControl(const Drawn& drawn) const {
    const SceneNode* widget = drawn.node->GetParent();
    return widget && std::ranges::any_of(_controls, [&](const Control& control) {
               return control.node->IsWithin(*widget) && !drawn.node->IsWithin(*control.node) &&
                      control.whole.Contains(drawn.visible.GetCenter()) && FindNearestHandler(*control.node);
           });
}

void ScreenRules::CheckCaptionsClear(std::vector<std::string>& faults) const {
    constexpr float LEAST_CLEAR_ALPHA = 0.9f;
    for (const Drawn* text : _texts) {
        const Control* holder = nullptr;
        for (const SceneNode* at = text->node.Get(); at && !holder; at = at->GetParent()) {
            const auto found =
                std::ranges::find_if(_controls, [&](const Control& one) { return one.node == at; });
            holder = found == _controls.end() ? nullptr : &*found;
        }
        const auto* selectable = holder ? holder->node->GetComponent<Selectable>() : nullptr;
        if (selectable && selectable->IsInteractable() && holder->isReached && !text->isDimmed &&
            !IsInBubble(*text->node) && !IsInBanners(*text->node) && text->alpha < LEAST_CLEAR_ALPHA) {
            faults.push_back(fmt::format("the caption {} of a control that can be used is drawn at {:.0f}%",
                                         Describe(*text->node), 100 * text->alpha));
        }
    }
}

void ScreenRules::CheckRedCountsEdgedInRed(std::vector<std::string>& faults) const {
    const auto isRedAtLeast = [](Color color, float least) {
        return color.r > least && color.r > 2 * std::max(color.g, color.b);
    };
    for (const Drawn* drawn : _texts) {
        const auto* text = dynamic_cast<const Text*>(drawn->graphic);
        const auto* item = drawn->node->GetComponentInParent<BaseItem>();
        if (text && item && item->text.Get() == text && text->effects.outlineWidth > 0 &&
            isRedAtLeast(text->GetColor(), 0.6f) && !isRedAtLeast(text->effects.outlineColor, 0.25f)) {
            faults.push_back(fmt::format("the red count {} has a dark edge: a narrow figure in it reads as "
                                         "black, as a count that is not short",
                                         Describe(*drawn->node)));
        }
    }
}

bool ScreenRules::IsBacked(const Drawn& face, const SceneNode& control) const {
    const SceneNode* widget = control.GetParent();
    return widget && std::ranges::any_of(_drawn, [&](const Drawn& drawn) {
               const auto* image = dynamic_cast<const Image*>(drawn.graphic);
               return image && image->GetSprite() && drawn.order < face.order && drawn.alpha >= 1 &&
                      drawn.node->IsWithin(*widget) && !drawn.node->IsWithin(control) &&
                      drawn.visible.Contains(face.visible.GetCenter());
           });
}

void ScreenRules::CheckPricesBesidePaleButtons(std::vector<std::string>& faults) const {
    for (const Control& control : _controls) {
        const auto* selectable = control.node->GetComponent<Selectable>();
        if (!selectable || selectable->AcceptsInput() || !selectable->IsActiveAndEnabled() ||
            !LooksLocked(*selectable)) {
            continue;
        }
        // The price that goes with the button: the nearest shown beside it, within its window.
        std::vector<RecipeItemBeh*> price;
        for (SceneNode* above = control.node->GetParent();
             above && price.empty() && !above->GetComponent<WinBase>(); above = above->GetParent()) {
            price = above->GetComponentsInChildren<RecipeItemBeh>();
        }
        const auto isGreen = [](const RecipeItemBeh* part) {
            return part->IsActive() && !IsGreyedByGroup(part->GetNode());
        };
        if (!price.empty() && std::ranges::all_of(price, isGreen)) {
            faults.push_back(
                fmt::format("button {} is pale, but the price beside it is all drawn green, as if it "
                            "could be paid and the button used",
                            Describe(*control.node)));
        }
    }
}

void ScreenRules::CheckShortPricesBesideBrightButtons(std::vector<std::string>& faults) const {
    std::vector<const SceneNode*> prices;
    for (const RecipeItemBeh* part : Scenes::FindComponents<RecipeItemBeh>()) {
        const SceneNode* price = part->GetNode().GetParent();
        const bool isShort =
            part->IsActiveAndEnabled() && !part->IsActive() && !IsGreyedByGroup(part->GetNode());
        if (price && isShort && std::ranges::find(prices, price) == prices.end()) {
            prices.push_back(price);
        }
    }
    // A price shown as one item's count, drawn red while the hero holds too little of it. One printed on its
    // own button, as the chart's call to sail, goes with that button alone.
    for (const BaseItem* part : Scenes::FindComponents<BaseItem>()) {
        if (part->IsActiveAndEnabled() && part->IsTextShort() && !IsGreyedByGroup(part->GetNode()) &&
            !part->GetNode().GetComponentInParent<Selectable>()) {
            prices.push_back(&part->GetNode());
        }
    }
    for (const SceneNode* price : prices) {
        for (const Control* control : FindButtonsOfPrice(*price)) {
            const auto* selectable = control->node->GetComponent<Selectable>();
            if (selectable->AcceptsInput() && !LooksLocked(*selectable)) {
                faults.push_back(
                    fmt::format("button {} is drawn as usable, but the price beside it is short, so "
                                "a tap can only refuse",
                                Describe(*control->node)));
            }
        }
    }
}

std::vector<const ScreenRules::Control*> ScreenRules::FindButtonsOfPrice(const SceneNode& price) const {
    const auto holdsAPrice = [](const SceneNode& node) {
        return !node.GetComponentsInChildren<RecipeItemBeh>().empty();
    };
    // Above a node that holds another price as well, the controls are as near to that one.
    const auto holdsAnotherPrice = [&price](const SceneNode& node) {
        return std::ranges::any_of(
            node.GetComponentsInChildren<RecipeItemBeh>(),
            [&](const RecipeItemBeh* part) { return !part->GetNode().IsWithin(price); });
    };
    // A tile to choose, as a recipe of a station's list, pays for nothing, nor does a window's close or a
    // page's way back: a page whose price has no button of its own, as one locked by the hero's level, has
    // none beside it.
    const auto isChoice = [](const SceneNode& node) {
        return node.GetComponent<SelectableItemBeh>() != nullptr || node.GetName() == "Close" ||
               node.GetName() == "Back";
    };
    std::vector<const Control*> buttons;
    for (const SceneNode* above = price.GetParent(); above && buttons.empty() && !holdsAnotherPrice(*above);
         above = above->GetParent()) {
        for (const Control& control : _controls) {
            const auto* selectable = control.node->GetComponent<Selectable>();
            if (selectable && selectable->IsActiveAndEnabled() && control.node->IsWithin(*above) &&
                !price.IsWithin(*control.node) && !holdsAPrice(*control.node) && !isChoice(*control.node)) {
                buttons.push_back(&control);
            }
        }
        if (above->GetComponent<WinBase>()) {
            break;
        }
    }
    return buttons;
}

void ScreenRules::CheckHeldLooks(std::vector<std::string>& faults) const {
    for (const Control& control : _controls) {
        const auto* selectable = control.node->GetComponent<Selectable>();
        const SceneNode* hit = EventSystem::Raycast(control.visible.GetCenter());
        // On every canvas, the world's marks over the stations as the HUD and the windows.
        const bool isHeld = hit && !control.node->GetComponentInParent<TutorialPopup>() &&
                            !control.node->GetComponentInParent<TutorPopup>() &&
                            (hit->GetComponent<TutorialInputBlocker>() || IsOnLessonCard(*hit));
        if (!selectable || !selectable->AcceptsInput() || FindCover(control) || IsInBubble(*control.node)) {
            continue;
        }
        if (isHeld && !LooksLocked(*selectable)) {
            faults.push_back(fmt::format("button {} is held by the tutorial but looks as if it could be used",
                                         Describe(*control.node)));
        }
        if (IsHandedOn(hit) && LooksLocked(*selectable)) {
            faults.push_back(fmt::format("button {} is what the tutorial points at, but is drawn grey",
                                         Describe(*control.node)));
        }
    }
}

bool ScreenRules::LooksLocked(const Selectable& selectable) {
    const Graphic* face = selectable.targetGraphic.Get();
    const auto* image = dynamic_cast<const Image*>(face);
    return IsGreyedByGroup(selectable.GetNode()) ||
           (face && (face->GetStateTint() != Color::White() || (image && image->greyscale)));
}

/// A group that locks its controls draws them grey, unless one nearer keeps its colours.
bool ScreenRules::IsGreyedByGroup(const SceneNode& node) {
    for (const SceneNode* above = &node; above; above = above->GetParent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && (group->greyscale || group->keepsColour)) {
            return group->greyscale;
        }
    }
    return false;
}

int ScreenRules::OrderOf(const SceneNode& node) const {
    int order = -1;
    for (const Drawn& drawn : _drawn) {
        if (drawn.node->IsWithin(node)) {
            order = std::max(order, drawn.order);
        }
    }
    return order;
}

void ScreenRules::CheckBannersClear(std::vector<std::string>& faults) const {
    for (const Drawn& banner : _drawn) {
        if (!IsBanner(*banner.node) || banner.isDimmed) {
            continue;
        }
        const auto report = [&](const SceneNode& other, std::string_view kind) {
            faults.push_back(
                fmt::format("banner {} lies over {} {}", Describe(*banner.node), kind, Describe(other)));
        };
        const auto covers = [&](const Rect& other, int order) {
            return order < banner.order && banner.visible.Intersection(other).GetArea() >
                                               TOLERATED_OVERLAP * banner.visible.GetArea();
        };
        for (const Drawn& other : _drawn) {
            const bool isTitle = FindAncestorNamed(*other.node, "Heading") != nullptr;
            const bool isText = dynamic_cast<const Text*>(other.graphic) != nullptr;
            if ((isTitle || isText) && !IsInBanners(*other.node) && !other.isDimmed &&
                !IsPannable(*other.node) && covers(other.visible, other.order)) {
                report(*other.node, isTitle ? "the window's title" : "the text");
            }
            if (IsBanner(*other.node) && covers(other.visible, other.order)) {
                report(*other.node, "the banner");
            }
        }
        // Nor, as the warning line that finds its own place, over the piece that the player places or moves.
        const std::optional<Rect> piece =
            banner.node->GetName() == "Warning" ? FindWidgetsPiece() : std::nullopt;
        if (piece && banner.visible.Intersection(piece->Grown(-SLACK)).GetArea() > 0) {
            faults.push_back(
                fmt::format("banner {} lies over the piece being placed", Describe(*banner.node)));
        }
        // Over a button or under it, by any part of it: a small one may lie under a wide banner's corner
        // though it is a sliver of the banner, and a banner beneath a button reads as its plate.
        for (const Control& control : _controls) {
            if (!IsInBanners(*control.node) &&
                banner.visible.Intersection(control.visible.Grown(-SLACK)).GetArea() > 0) {
                report(*control.node, "the button");
            }
        }
    }
}

void ScreenRules::CheckBannersOffDimmedControls(std::vector<std::string>& faults) const {
    // The faces and the labels of a control, though a window dims them and takes their taps, are still
    // buttons to the eye, and a warning over them reads as part of them.
    const auto findControl = [this](const Drawn& drawn) -> const Selectable* {
        const auto* control = drawn.node->GetComponentInParent<Selectable>();
        if (!control || control->GetNode().GetComponent<ScrollView>() || IsInBanners(*drawn.node) ||
            IsInBubble(*drawn.node)) {
            return nullptr;
        }
        const Rect whole = RectTransform::Of(control->GetNode()).GetScreenRect();
        return whole.Intersection(_screen).GetArea() <= LARGEST_CONTROL_SHARE * _screen.GetArea() ? control
                                                                                                  : nullptr;
    };
    for (const Drawn& banner : _drawn) {
        if (!IsBanner(*banner.node) || banner.isDimmed) {
            continue;
        }
        for (const Drawn& part : _drawn) {
            const Selectable* control = part.isDimmed ? findControl(part) : nullptr;
            if (control && part.order < banner.order &&
                banner.visible.Intersection(part.visible.Grown(-SLACK)).GetArea() > 0) {
                faults.push_back(fmt::format("banner {} lies over the dimmed button {}",
                                             Describe(*banner.node), Describe(control->GetNode())));
            }
        }
    }
}

void ScreenRules::CheckGainsClear(std::vector<std::string>& faults) const {
    for (const Drawn* gain : _texts) {
        const SceneNode* gauge = gain->node->GetName() == "Gain" ? gain->node->GetParent() : nullptr;
        if (!gauge) {
            continue;
        }
        for (const Drawn& other : _drawn) {
            if (!other.node->IsWithin(*gauge) && !IsBackdrop(*other.node, _screen) &&
                !IsInBubble(*other.node) && !IsInBanners(*other.node) && !other.isDimmed &&
                gain->visible.Intersection(other.visible.Grown(-SLACK)).GetArea() > 0) {
                faults.push_back(
                    fmt::format("the gain {} lies over {}", Describe(*gain->node), Describe(*other.node)));
            }
        }
    }
}

void ScreenRules::CheckBannersOffFrames(std::vector<std::string>& faults) const {
    // Over the frame or under it, dimmed or not: a banner under a popup sticks out from beneath its frame.
    for (const Drawn& banner : _drawn) {
        if (!IsBanner(*banner.node)) {
            continue;
        }
        for (const Drawn& frame : _drawn) {
            if ((frame.order < banner.order && frame.isDimmed) || IsInBanners(*frame.node)) {
                continue;
            }
            for (const Rect& part : FindFrameParts(*frame.node, frame.visible, _screen)) {
                const Rect shared = banner.visible.Intersection(part.Grown(-SLACK));
                if (!shared.IsEmpty()) {
                    const char* where = frame.order > banner.order ? "under" : "over";
                    faults.push_back(fmt::format("banner {} lies {} the frame of {}", Describe(*banner.node),
                                                 where, frame.node->GetParent()->GetPath()));
                    break;
                }
            }
        }
    }
}

void ScreenRules::CheckTextsOffPictures(std::vector<std::string>& faults) const {
    // A count may hang on the corner of its item's picture, as in a slot, but not lie wholly on it.
    constexpr float MOST_ON_A_PICTURE = 0.9f;
    for (const Drawn* text : _texts) {
        // The last thing drawn under the text is what it is read on.
        const Drawn* under = nullptr;
        for (const Drawn& drawn : _drawn) {
            const auto* image = dynamic_cast<const Image*>(drawn.graphic);
            if (drawn.order < text->order && image && image->GetSprite() &&
                !IsBackdrop(*drawn.node, _screen) &&
                text->visible.Intersection(drawn.visible).GetArea() >=
                    MOST_ON_A_PICTURE * text->visible.GetArea()) {
                under = &drawn;
            }
        }
        const auto* picture = under ? static_cast<const Image*>(under->graphic) : nullptr;
        const bool isPicture =
            picture && !picture->GetSprite()->HasBorder() && picture->fill == ImageFill::None;
        if (isPicture && !IsRelated(*under->node, *text->node) && !IsInBubble(*text->node) &&
            !IsVeil(*text->node) && !ArePannedApart(*under->node, *text->node)) {
            faults.push_back(
                fmt::format("text {} lies on the picture {}", Describe(*text->node), Describe(*under->node)));
        }
    }
}

void ScreenRules::CheckTextsOffPortraits(std::vector<std::string>& faults) const {
    // A text laid on a picture of its own widget, as a count on its item. A tile as small as a fingertip has
    // no room for its count but on its picture's corner; a larger picture leaves its texts room beside it.
    constexpr float LARGEST_TILE = 1.5f * LEAST_TOUCH_SIZE;
    constexpr float MOST_ON_A_PORTRAIT = 0.5f;
    const float largestTile = LARGEST_TILE * Canvas::GetScaleFactor();
    for (const Drawn* text : _texts) {
        const SceneNode* widget = text->node->GetParent();
        for (const Drawn& drawn : _drawn) {
            const auto* image = dynamic_cast<const Image*>(drawn.graphic);
            const Sprite* sprite = image ? image->GetShownSprite() : nullptr;
            const bool isOwnPicture =
                widget && drawn.node->IsWithin(*widget) && !IsRelated(*drawn.node, *text->node);
            if (!sprite || sprite->HasBorder() || image->fill != ImageFill::None ||
                drawn.order > text->order || !isOwnPicture || LooksLikeButton(*drawn.graphic)) {
                continue;
            }
            const Rect painted = FitSprite(*image, drawn.whole).Intersection(drawn.visible);
            const bool isPortrait = std::min(painted.size.x, painted.size.y) > largestTile - SLACK;
            if (isPortrait && painted.Intersection(text->visible).GetArea() >=
                                  MOST_ON_A_PORTRAIT * text->visible.GetArea()) {
                faults.push_back(fmt::format("text {} lies on the picture {}", Describe(*text->node),
                                             Describe(*drawn.node)));
            }
        }
    }
}

void ScreenRules::CheckNamesOffIcons(std::vector<std::string>& faults) const {
    // A picture is drawn to the edges of its box: a name nearer than this reads as run into it.
    constexpr float LEAST_GAP = 5;
    const float leastGap = LEAST_GAP * Canvas::GetScaleFactor();
    for (const Drawn* text : _texts) {
        const SceneNode* tile = text->node->GetParent();
        if (text->node->GetName() != "Name" || !tile) {
            continue;
        }
        for (const Drawn& drawn : _drawn) {
            const auto* image = dynamic_cast<const Image*>(drawn.graphic);
            if (!image || !image->GetShownSprite() || drawn.node->GetName() != "Icon" ||
                !drawn.node->IsWithin(*tile)) {
                continue;
            }
            const Rect painted = FitSprite(*image, drawn.whole).Intersection(drawn.visible);
            if (!painted.Grown(leastGap).Intersection(text->visible).IsEmpty()) {
                faults.push_back(
                    fmt::format("name {} touches the icon {}", Describe(*text->node), Describe(*drawn.node)));
            }
        }
    }
}

namespace {

/// Of each sprite, the drawing at each width it was looked at: rasterising takes long.
const Picture& RasteriseOnce(const Sprite& sprite, int width) {
    static std::map<std::pair<ObjectHandle, int>, Picture> pictures;
    const auto [entry, isNew] = pictures.try_emplace({sprite.GetHandle(), width});
    if (isNew) {
        entry->second = sprite.Rasterise(width);
    }
    return entry->second;
}

/// Whether a pixel of the sprite drawn in `painted` that is more than half opaque lies nearer to `ink` than
/// `gap`, all in screen pixels from the bottom left.
bool IsArtNear(const Sprite& sprite, const Rect& painted, const Rect& ink, float gap) {
    constexpr float SOLID = 0.5f;
    const Picture& picture = RasteriseOnce(sprite, std::max(RoundToInt(painted.size.x), 1));
    const Rect near = ink.Grown(gap).Intersection(painted);
    if (picture.IsEmpty() || near.IsEmpty()) {
        return false;
    }
    const float scale = static_cast<float>(picture.GetWidth()) / painted.size.x;
    const auto column = [&](float x) {
        return std::clamp(FloorToInt((x - painted.GetMin().x) * scale), 0, picture.GetWidth() - 1);
    };
    const auto row = [&](float y) {
        return std::clamp(FloorToInt((painted.GetMax().y - y) * scale), 0, picture.GetHeight() - 1);
    };
    for (int y = row(near.GetMax().y); y <= row(near.GetMin().y); ++y) {
        for (int x = column(near.GetMin().x); x <= column(near.GetMax().x); ++x) {
            // The pixel's middle on the screen, and how far it lies from the ink.
            const Vec2 at = painted.GetMin() + Vec2(x + 0.5f, picture.GetHeight() - y - 0.5f) / scale;
            const Vec2 off = glm::max(glm::max(ink.GetMin() - at, at - ink.GetMax()), Vec2(0));
            if (picture.GetPixel(x, y).a > SOLID && glm::length(off) < gap) {
                return true;
            }
        }
    }
    return false;
}

/// Of a picture that draws a band round its middle and nothing at it, as a ring or a round frame, how far
/// its hole reaches from its middle, in screen pixels; none for another picture.
std::optional<float> FindRingsHole(const Sprite& sprite, const Rect& painted) {
    constexpr float CLEAR = 0.1f;
    constexpr float SOLID = 0.5f;
    const Picture& picture = RasteriseOnce(sprite, std::max(RoundToInt(painted.size.x), 1));
    if (picture.IsEmpty()) {
        return std::nullopt;
    }
    const int middle = picture.GetWidth() / 2;
    const int row = picture.GetHeight() / 2;
    if (picture.GetPixel(middle, row).a >= CLEAR) {
        return std::nullopt;
    }
    for (int x = middle; x >= 0; --x) {
        if (picture.GetPixel(x, row).a > SOLID) {
            return static_cast<float>(middle - x) * painted.size.x / static_cast<float>(picture.GetWidth());
        }
    }
    return std::nullopt;
}

} // namespace

void ScreenRules::CheckCountsOffIconsArt(std::vector<std::string>& faults) const {
    // Of the count's type, the room left between its outline and what its icon draws: half a line, or the
    // figure reads as a part of the picture.
    constexpr float LEAST_GAP_SHARE = 0.9f;
    for (const Drawn* text : _texts) {
        // An item tile's count, which lies on the tile's background with its icon; a count that follows its
        // icon along a line, as a gain's, keeps the gap of a line's words.
        const SceneNode* tile = text->node->GetParent();
        const SceneNode* background = tile ? tile->Find("Background") : nullptr;
        const SceneNode* iconNode = background ? background->FindDescendant("Icon") : nullptr;
        if (text->node->GetName() != "Count" || !iconNode || IsInBubble(*text->node)) {
            continue;
        }
        const auto found =
            std::ranges::find_if(_drawn, [&](const Drawn& drawn) { return drawn.node == iconNode; });
        const auto* image = found == _drawn.end() ? nullptr : dynamic_cast<const Image*>(found->graphic);
        const Sprite* sprite = image ? image->GetShownSprite() : nullptr;
        if (!sprite || sprite->HasBorder()) {
            continue;
        }
        // A count that hangs on its icon's corner, as in a slot, is read over it, and one under it, as an
        // ingredient's, on a line of its own; one set beside the icon keeps clear of what it draws.
        const Rect painted = FitSprite(*image, found->whole);
        const float middle = text->whole.GetCenter().x;
        if (middle >= painted.GetMin().x && middle <= painted.GetMax().x) {
            continue;
        }
        const auto& graphic = *static_cast<const Text*>(text->graphic);
        const float type = graphic.GetShownFontSize() * Canvas::GetScaleFactor();
        const float outline = graphic.effects.outlineWidth * type;
        if (IsArtNear(*sprite, painted, text->whole.Grown(outline), LEAST_GAP_SHARE * type)) {
            faults.push_back(fmt::format("count {} touches what its icon {} draws", Describe(*text->node),
                                         Describe(*found->node)));
        }
    }
}

void ScreenRules::CheckTextsWithinTheirRings(std::vector<std::string>& faults) const {
    // Of the text's type, the room left between its outline and the ring.
    constexpr float LEAST_GAP_SHARE = 0.1f;
    for (const Drawn* text : _texts) {
        for (const Drawn& ring : _drawn) {
            const auto* image = dynamic_cast<const Image*>(ring.graphic);
            const Sprite* sprite = image ? image->GetShownSprite() : nullptr;
            const Rect painted = sprite ? FitSprite(*image, ring.whole) : Rect{};
            const bool isRadial =
                image && (image->fill == ImageFill::Clockwise || image->fill == ImageFill::CounterClockwise);
            if (!sprite || !isRadial || sprite->HasBorder() || ring.alpha <= 0 || IsInBubble(*text->node)) {
                continue;
            }
            // Set within it, not hung on its rim, as a badge on a button's corner.
            const std::optional<float> hole = FindRingsHole(*sprite, painted);
            if (!hole || glm::distance(text->whole.GetCenter(), painted.GetCenter()) >= *hole) {
                continue;
            }
            const auto& graphic = *static_cast<const Text*>(text->graphic);
            const float type = graphic.GetShownFontSize() * Canvas::GetScaleFactor();
            const float outline = graphic.effects.outlineWidth * type;
            if (IsArtNear(*sprite, painted, text->whole.Grown(outline), LEAST_GAP_SHARE * type)) {
                faults.push_back(fmt::format("text {} runs over the ring {}", Describe(*text->node),
                                             Describe(*ring.node)));
            }
        }
    }
}

void ScreenRules::CheckTitlesApart(std::vector<std::string>& faults) const {
    const auto isTitle = [](const Drawn& drawn) { return IsWindowTitle(*drawn.node); };
    for (const Drawn& title : _drawn) {
        for (const Drawn& behind : _drawn) {
            if (isTitle(title) && isTitle(behind) && !title.isDimmed && behind.isDimmed &&
                title.visible.Overlaps(behind.visible)) {
                faults.push_back(fmt::format("the title {} lies on the title {} of the window behind",
                                             Describe(*title.node), Describe(*behind.node)));
            }
        }
    }
}

void ScreenRules::CheckFramesApart(std::vector<std::string>& faults) const {
    const auto isLitFrame = [](const Drawn& drawn) {
        return drawn.node->GetName() == "Frame" && !drawn.isDimmed;
    };
    for (const Drawn& front : _drawn) {
        for (const Drawn& back : _drawn) {
            if (isLitFrame(front) && isLitFrame(back) && back.order < front.order &&
                !front.node->IsWithin(*back.node) && front.visible.Overlaps(back.visible.Grown(-SLACK))) {
                faults.push_back(fmt::format("the frame of {} lies on the frame of {}",
                                             front.node->GetParent()->GetPath(),
                                             back.node->GetParent()->GetPath()));
            }
        }
    }
}

void ScreenRules::CheckControlsInTheirWindows(std::vector<std::string>& faults) const {
    for (const Control& control : _controls) {
        const int order = OrderOf(*control.node);
        for (const Drawn& frame : _drawn) {
            const bool isOtherFrame =
                frame.node->GetName() == "Frame" && !control.node->IsWithin(*frame.node);
            if (isOtherFrame && !frame.isDimmed && frame.order < order &&
                frame.visible.Overlaps(control.visible) && !IsInBubble(*control.node)) {
                faults.push_back(fmt::format("button {} lies over the frame of {}", Describe(*control.node),
                                             frame.node->GetParent()->GetPath()));
            }
        }
    }
}

void ScreenRules::CheckPicturesInTheirWindows(std::vector<std::string>& faults) const {
    for (const Drawn& frame : _drawn) {
        const SceneNode* window = frame.node->GetName() == "Frame" ? frame.node->GetParent() : nullptr;
        if (!window || frame.isDimmed) {
            continue;
        }
        for (const Drawn& picture : _drawn) {
            const auto* image = dynamic_cast<const Image*>(picture.graphic);
            const bool isOwnOutside = picture.node->IsWithin(*window) && !picture.node->IsWithin(*frame.node);
            if (image && image->GetSprite() && isOwnOutside && picture.order > frame.order &&
                !IsBackdrop(*picture.node, _screen) &&
                frame.visible.Overlaps(picture.visible.Grown(-SLACK))) {
                faults.push_back(
                    fmt::format("{} lies over the frame of {}", Describe(*picture.node), window->GetPath()));
            }
        }
    }
}

void ScreenRules::CheckMarksOffFrames(std::vector<std::string>& faults) const {
    for (const Drawn& mark : _drawn) {
        if (!mark.node->GetComponentInParent<ClearOfHud>()) {
            continue;
        }
        for (const Drawn& frame : _drawn) {
            const SceneNode* board = frame.node->GetName() == "Frame" ? frame.node.Get() : nullptr;
            if (board && frame.order > mark.order && frame.visible.Overlaps(mark.visible.Grown(-SLACK))) {
                faults.push_back(fmt::format("the mark {} peeks from behind the frame of {}",
                                             Describe(*mark.node), board->GetParent()->GetPath()));
                break;
            }
        }
    }
}

void ScreenRules::CheckWidgetButtonsApart(std::vector<std::string>& faults) const {
    const auto isWidgetButton = [](const Control& control) {
        const SceneNode* row = control.node->GetParent();
        return row && row->GetName() == "Buttons" && FindAncestorNamed(*row, "WinConstruction");
    };
    for (const Control& button : _controls) {
        if (!isWidgetButton(button)) {
            continue;
        }
        for (const Control& other : _controls) {
            const float shared = button.visible.Intersection(other.visible).GetArea();
            if (!isWidgetButton(other) && !IsRelated(*button.node, *other.node) &&
                shared > TOLERATED_OVERLAP * std::min(button.visible.GetArea(), other.visible.GetArea())) {
                faults.push_back(fmt::format("the building widget's button {} and button {} overlap",
                                             Describe(*button.node), Describe(*other.node)));
            }
        }
    }
}

void ScreenRules::CheckWidgetButtonsInSight(std::vector<std::string>& faults) const {
    for (const Control& button : _controls) {
        const SceneNode* row = button.node->GetParent();
        if (!row || row->GetName() != "Buttons" || !FindAncestorNamed(*row, "WinConstruction")) {
            continue;
        }
        const int own = OrderOf(*button.node);
        for (const Drawn& drawn : _drawn) {
            const float hidden = button.visible.Intersection(drawn.visible).GetArea();
            if (drawn.order > own && hidden > TOLERATED_OVERLAP * button.visible.GetArea() &&
                !IsRelated(*drawn.node, *button.node) && !IsTutorialHand(*drawn.node) &&
                !IsInBubble(*drawn.node) && !IsBackdrop(*drawn.node, _screen)) {
                faults.push_back(fmt::format("{} hides {:.0f}% of the building widget's button {}",
                                             Describe(*drawn.node), 100 * hidden / button.visible.GetArea(),
                                             Describe(*button.node)));
                break;
            }
        }
    }
}

void ScreenRules::CheckWidgetOnScreen(std::vector<std::string>& faults) const {
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    if (!widget || !widget->GetNode().IsActiveInHierarchy()) {
        return;
    }
    // Each part counts where it lies, beyond the screen too, where nothing is collected as drawn.
    for (const Graphic* graphic : widget->GetNode().GetComponentsInChildren<Graphic>()) {
        const Rect whole = RectTransform::Of(graphic->GetNode()).GetScreenRect();
        if (graphic->IsEnabled() && !whole.IsEmpty() && !(_screen.Intersection(whole) == whole)) {
            faults.push_back(fmt::format("the building widget's {} lies beyond the screen's edge",
                                         Describe(graphic->GetNode())));
        }
    }
}

void ScreenRules::CheckHintsApartFromControls(std::vector<std::string>& faults) const {
    // Reference pixels that a hint leaves between its plate and a control beside it, as a lesson card does.
    constexpr float LEAST_REFERENCE_ROOM = 10;
    const float leastRoom = LEAST_REFERENCE_ROOM * Canvas::GetScaleFactor();
    for (const Drawn& plate : _drawn) {
        const SceneNode* hint = FindAncestorNamed(*plate.node, "ConstructionTooltip");
        if (!hint || !dynamic_cast<const Image*>(plate.graphic) || plate.isDimmed) {
            continue;
        }
        for (const Control& control : _controls) {
            const float room = FindRoomBetween(plate.visible, control.visible);
            // What a lesson holds greyed is looked at once the lesson lets it go.
            if (!control.node->IsWithin(*hint) && !IsGreyedByGroup(*control.node) && room < leastRoom &&
                !plate.visible.Overlaps(control.visible.Grown(-SLACK))) {
                faults.push_back(fmt::format("the building hint leaves {:.0f} px beside {}", room,
                                             Describe(*control.node)));
            }
        }
    }
}

void ScreenRules::CheckWidgetOffHero(std::vector<std::string>& faults) const {
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    const Rect hero = FindHeroOnScreen(_screen).Grown(-SLACK);
    if (!widget || !widget->GetNode().IsActiveInHierarchy() || !widget->HasTarget() || hero.IsEmpty()) {
        return;
    }
    // The repair panel whole, and each button of the row under the piece that is shown.
    std::vector<const SceneNode*> parts{widget->GetNode().FindDescendant("RepairPanel")};
    if (const SceneNode* row = widget->GetNode().FindDescendant("Buttons")) {
        std::ranges::copy(row->GetChildren(), std::back_inserter(parts));
    }
    for (const SceneNode* part : parts) {
        const Rect shared =
            part && part->IsActiveInHierarchy()
                ? RectTransform::Of(const_cast<SceneNode&>(*part)).GetScreenRect().Intersection(hero)
                : Rect{};
        if (shared.GetArea() > 0) {
            faults.push_back(
                fmt::format("the building widget's {} lies over the hero, {:.0f}x{:.0f} px of him",
                            part->GetName(), shared.size.x, shared.size.y));
        }
    }
}

void ScreenRules::CheckDescriptionOffHero(std::vector<std::string>& faults) const {
    const auto* description = Scenes::FindComponent<ConstructionDescriptionPopup>();
    const Canvas* plate = description ? description->GetComponentInChildren<Canvas>() : nullptr;
    const Rect hero = FindHeroOnScreen(_screen).Grown(-SLACK);
    if (!plate || !plate->IsActiveAndEnabled() || hero.IsEmpty()) {
        return;
    }
    // A sliver at his edge is the view that glides on after the card has chosen its corner in the frame.
    constexpr float SLIVER_SHARE = 0.05f;
    const Rect rect = RectTransform::Of(description->GetNode()).GetScreenRect();
    if (const Rect shared = rect.Intersection(hero); shared.GetArea() > SLIVER_SHARE * hero.GetArea()) {
        faults.push_back(fmt::format("the description of the piece being built lies over the hero, "
                                     "{:.0f}x{:.0f} px of him",
                                     shared.size.x, shared.size.y));
    }
}

void ScreenRules::CheckWidgetBesideItsPiece(std::vector<std::string>& faults) const {
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    const Camera* camera = Camera::GetMain();
    if (!widget || !camera || !widget->GetNode().IsActiveInHierarchy() || !widget->HasTarget()) {
        return;
    }
    const auto* setter = widget->GetComponent<WorldObjectToCanvasPositionSetter>();
    const std::optional<Bounds> bounds = setter->targetBounds ? setter->targetBounds() : std::nullopt;
    if (!bounds) {
        return;
    }
    std::optional<Rect> piece;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec2 at(camera->WorldToScreenPoint(bounds->GetMin() + bounds->size * share));
        piece = piece ? Rect::FromCorners(glm::min(piece->GetMin(), at), glm::max(piece->GetMax(), at))
                      : Rect{at, {}};
    }
    // What its meshes fill is a box round it, whose corners may stand out where the piece itself does not.
    if (const float beyond = 1 - piece->Intersection(_screen).GetArea() / std::max(piece->GetArea(), 1.0f);
        beyond > 0.25f) {
        faults.push_back(fmt::format("{:.0f}% of the building widget's piece lies beyond the screen's edge",
                                     100 * beyond));
    }
    SceneNode* row = widget->GetNode().FindDescendant("Buttons");
    std::vector<SceneNode*> parts;
    for (SceneNode* button : row ? row->GetChildren() : std::vector<SceneNode*>{}) {
        parts.push_back(button);
    }
    parts.push_back(widget->GetNode().FindDescendant("RepairPanel"));
    float covered = 0;
    for (SceneNode* part : parts) {
        if (!part || !part->IsActiveInHierarchy()) {
            continue;
        }
        const Rect rect = RectTransform::Of(*part).GetScreenRect();
        covered += rect.Intersection(*piece).GetArea();
        if (rect.Contains(piece->GetCenter())) {
            faults.push_back(
                fmt::format("the building widget's {} lies over the middle of its piece", Describe(*part)));
        }
    }
    // The buttons stand beside it, over no more than its rim where a screen's edge crowds them.
    if (covered > piece->GetArea() / 8) {
        faults.push_back(
            fmt::format("{:.0f}% of the building widget's piece lies under its buttons and panel",
                        100 * covered / piece->GetArea()));
    }
    // What describes the piece stands in a corner, never over it, where the piece could be neither seen nor
    // taken up again.
    const auto* description = Scenes::FindComponent<ConstructionDescriptionPopup>();
    const Canvas* plate = description ? description->GetComponentInChildren<Canvas>() : nullptr;
    if (plate && plate->IsActiveAndEnabled()) {
        const Rect rect = RectTransform::Of(description->GetNode()).GetScreenRect();
        if (const float under = rect.Intersection(*piece).GetArea() / std::max(piece->GetArea(), 1.0f);
            under > 0.02f) {
            faults.push_back(fmt::format("{:.0f}% of the building widget's piece lies under its description",
                                         100 * under));
        }
    }
    // Beside it: the buttons and the repair panel each within a fifth of the screen's height of what it
    // fills.
    for (SceneNode* part : {row, widget->GetNode().FindDescendant("RepairPanel")}) {
        const Rect rect =
            part && part->IsActiveInHierarchy() ? RectTransform::Of(*part).GetScreenRect() : Rect{};
        const float apart = glm::length(
            glm::max(glm::max(rect.GetMin() - piece->GetMax(), piece->GetMin() - rect.GetMax()), Vec2(0)));
        if (!rect.IsEmpty() && apart > 0.2f * _screen.size.y) {
            faults.push_back(fmt::format("the building widget's {} stands {:.0f} px away from its piece",
                                         part == row ? "row of buttons" : "repair panel", apart));
        }
    }
}

void ScreenRules::CheckBubblesAndPopupsOnScreen(std::vector<std::string>& faults) const {
    for (const MessengerPopup* popup : Scenes::FindComponents<MessengerPopup>()) {
        if (!popup->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        // Each part counts where it lies, beyond the screen too, where nothing is collected as drawn.
        for (const Graphic* graphic : popup->GetNode().GetComponentsInChildren<Graphic>()) {
            const Rect whole = RectTransform::Of(graphic->GetNode()).GetScreenRect();
            if (graphic->IsEnabled() && !IsTail(graphic->GetNode()) &&
                !FindAncestorNamed(graphic->GetNode(), "Tail") && !whole.IsEmpty() &&
                !(_screen.Intersection(whole) == whole)) {
                faults.push_back(
                    fmt::format("{} lies beyond the screen's edge", Describe(graphic->GetNode())));
            }
        }
    }
}

void ScreenRules::CheckDeadLooks(std::vector<std::string>& faults) const {
    for (const Drawn& drawn : _drawn) {
        if (!drawn.isDimmed && !IsInBanners(*drawn.node) && LooksLikeButton(*drawn.graphic) &&
            !FindNearestHandler(*drawn.node) && !IsBackingOfAControl(drawn)) {
            faults.push_back(fmt::format("{} is drawn as a button, but nothing answers a tap on it",
                                         Describe(*drawn.node)));
        }
    }
}

void ScreenRules::CheckUnheardControls(std::vector<std::string>& faults) const {
    for (const Control& control : _controls) {
        const auto* button = control.node->GetComponent<MyButton>();
        if (!button || !button->AcceptsInput() || !control.isReached || button->IsHeard()) {
            continue;
        }
        const auto others = control.node->GetComponents<IPointerClickHandler>();
        const bool isHandledElsewhere =
            std::ranges::any_of(others, [button](const IPointerClickHandler* other) {
                return dynamic_cast<const MyButton*>(other) != button;
            });
        if (!isHandledElsewhere && control.node->GetComponents<IPointerDownHandler>().size() <= 1) {
            faults.push_back(fmt::format("{} takes a tap, but nothing answers it", Describe(*control.node)));
        }
    }
}

void ScreenRules::CheckArrowsShowADrag(std::vector<std::string>& faults) const {
    std::vector<const SceneNode*> arrows;
    for (const Drawn& drawn : _drawn) {
        const SceneNode* parent = drawn.node->GetParent();
        if (parent && parent->GetName() == "Arrows" && std::ranges::find(arrows, parent) == arrows.end()) {
            arrows.push_back(parent);
        }
    }
    for (const SceneNode* between : arrows) {
        const SceneNode& row = *between->GetParent();
        for (int index = 0; index < row.GetChildCount(); ++index) {
            const SceneNode& panel = row.GetChild(index);
            if (&panel != between && panel.IsActiveInHierarchy() &&
                panel.GetComponentsInChildren<DropHandlerBeh>().empty()) {
                faults.push_back(fmt::format("arrows {} point at {}, which takes no dragged item",
                                             Describe(*between), Describe(panel)));
            }
        }
    }
}

void ScreenRules::CheckTextsSeen(std::vector<std::string>& faults) const {
    for (const Drawn* text : _texts) {
        const Vec2 middle = text->visible.GetCenter();
        for (const Drawn& drawn : _drawn) {
            const auto* image = dynamic_cast<const Image*>(drawn.graphic);
            const bool isShown =
                image && image->GetSprite() && (image->fill == ImageFill::None || image->GetFillAmount() > 0);
            if (drawn.order > text->order && isShown && drawn.visible.Contains(middle) &&
                !IsRelated(*drawn.node, *text->node) && !IsBackdrop(*drawn.node, _screen) &&
                !ArePannedApart(*drawn.node, *text->node) && !IsInBubble(*drawn.node) &&
                !IsInBanners(*drawn.node) && !IsInBubble(*text->node) && !IsDemonstration(*drawn.node) &&
                !IsVeil(*drawn.node)) {
                faults.push_back(
                    fmt::format("text {} lies under {}", Describe(*text->node), Describe(*drawn.node)));
                break;
            }
        }
    }
}

void ScreenRules::CheckHandOffTexts(std::vector<std::string>& faults) const {
    for (const Drawn& hand : _drawn) {
        if (!IsTutorialHand(*hand.node)) {
            continue;
        }
        const Rect ink = HandInk(*hand.node, hand.visible);
        for (const Drawn& other : _drawn) {
            const bool isText = dynamic_cast<const Text*>(other.graphic) != nullptr;
            const Rect shared = ink.Intersection(other.visible.Grown(-SLACK));
            if ((isText || IsTitle(*other.node)) && !other.isDimmed && !IsTutorialHand(*other.node) &&
                !IsInBubble(*other.node) && !IsInBanners(*other.node) && shared.GetArea() > 0) {
                faults.push_back(fmt::format("the tutorial's hand lies over {}, {:.0f}x{:.0f} px of it",
                                             Describe(*other.node), shared.size.x, shared.size.y));
            }
        }
    }
}

void ScreenRules::CheckHandOffHero(std::vector<std::string>& faults) const {
    const Rect hero = FindHeroOnScreen(_screen);
    if (hero.IsEmpty()) {
        return;
    }
    for (const Drawn& hand : _drawn) {
        const Rect shared = HandInk(*hand.node, hand.visible).Intersection(hero.Grown(-SLACK));
        if (IsTutorialHand(*hand.node) && shared.GetArea() > 0) {
            faults.push_back(fmt::format("the tutorial's hand lies over the hero, {:.0f}x{:.0f} px of him",
                                         shared.size.x, shared.size.y));
        }
    }
}

void ScreenRules::CheckHandOnScreen(std::vector<std::string>& faults) const {
    // A pixel's rounding is no cut.
    const Rect screen{_screen.position - Vec2(1), _screen.size + Vec2(2)};
    for (const TutorialAnimatedPointer* hand : Scenes::FindComponents<TutorialAnimatedPointer>()) {
        const Image& picture = *hand->image;
        const Rect ink = HandInk(picture.GetNode(), picture.GetRectTransform().GetScreenRect());
        if (picture.GetNode().IsActiveInHierarchy() && picture.GetDrawnColor().a >= LEAST_VISIBLE_ALPHA &&
            !screen.Encloses(ink)) {
            faults.push_back(
                fmt::format("the tutorial's hand is cut by the screen's edge: it is drawn at ({:.0f}, "
                            "{:.0f}) {:.0f}x{:.0f}",
                            ink.position.x, ink.position.y, ink.size.x, ink.size.y));
        }
    }
}

void ScreenRules::CheckHandAimedAtTarget(std::vector<std::string>& faults) const {
    for (const TutorialObjectPointer* pointer : Scenes::FindComponents<TutorialObjectPointer>()) {
        const ObjectId* target = pointer->objectButton->GetTarget();
        const SceneNode& hand = pointer->animatedPointer->GetNode();
        if (!pointer->IsPointing() || pointer->IsHandAway() || !target || !hand.IsActiveInHierarchy()) {
            continue;
        }
        // The hand's own place, not its picture's: a slide along the target's edge, to clear what lies
        // beside it, moves the picture alone and keeps the fingertip on the target.
        const Vec2 aim = pointer->animatedPointer->GetComponent<RectTransform>()->GetScreenRect().GetCenter();
        const std::optional<Rect> drawn =
            target->GetComponent<RectTransform>()
                ? std::optional(RectTransform::Of(target->GetNode()).GetScreenRect())
                : FindShapeOnScreen(*Camera::GetMain(), target->GetNode());
        if (!drawn) {
            continue;
        }
        const bool pointsAcross = std::abs(std::remainder(hand.GetLocalEuler().z, 180.0f)) > 45;
        const int across = pointsAcross ? 1 : 0;
        const float offMiddle = std::abs(aim[across] - drawn->GetCenter()[across]);
        // A hand that shows a drag strokes from the middle across the way it points.
        const float stroke = pointer->animatedPointer->IsStroking()
                                 ? TutorialAnimatedPointer::STROKE_DISTANCE * Canvas::GetScaleFactor()
                                 : 0;
        if (offMiddle > drawn->size[across] / 4 + stroke + SLACK) {
            faults.push_back(fmt::format("the tutorial's hand is aimed {:.0f} px off the middle of {}, "
                                         "which is {:.0f} px across",
                                         offMiddle, Describe(target->GetNode()), drawn->size[across]));
        }
    }
}

std::optional<Rect> ScreenRules::FindTargetDrawn(const ObjectId& target) const {
    if (!target.GetComponent<RectTransform>()) {
        return FindShapeOnScreen(*Camera::GetMain(), target.GetNode());
    }
    // A control's box may be wider than what it draws, as a tick's reach: the player sees its pictures.
    std::optional<Rect> drawn;
    for (const Drawn& part : _drawn) {
        if (part.node->IsWithin(target.GetNode()) && part.alpha >= LEAST_VISIBLE_ALPHA &&
            !part.visible.IsEmpty()) {
            drawn = drawn ? Rect::FromCorners(glm::min(drawn->GetMin(), part.visible.GetMin()),
                                              glm::max(drawn->GetMax(), part.visible.GetMax()))
                          : part.visible;
        }
    }
    return drawn;
}

void ScreenRules::CheckHandTouchesTarget(std::vector<std::string>& faults) const {
    // The hand beckons back from its rest by a little: a fifth of its picture is more than that.
    constexpr float GAP_SHARE = 0.2f;
    for (const TutorialObjectPointer* pointer : Scenes::FindComponents<TutorialObjectPointer>()) {
        const ObjectId* target = pointer->objectButton->GetTarget();
        const Image& picture = *pointer->animatedPointer->image;
        if (!pointer->IsPointing() || pointer->IsHandAway() || !target ||
            !picture.GetNode().IsActiveInHierarchy() || picture.GetDrawnColor().a < LEAST_VISIBLE_ALPHA) {
            continue;
        }
        const std::optional<Rect> drawn = FindTargetDrawn(*target);
        if (!drawn) {
            continue;
        }
        const Rect square = picture.GetRectTransform().GetScreenRect();
        const Rect ink = HandInk(picture.GetNode(), square);
        const Vec2 way = Vec2(pointer->animatedPointer->GetNode().GetRotation() * axis::UP);
        const Vec2 tip = ink.GetCenter() + way * ink.size * 0.5f;
        const Vec2 gap = glm::max(glm::max(drawn->GetMin() - tip, tip - drawn->GetMax()), Vec2(0));
        if (glm::length(gap) > GAP_SHARE * std::min(square.size.x, square.size.y)) {
            faults.push_back(fmt::format("the tutorial's hand points at {} from {:.0f} px short of it",
                                         Describe(target->GetNode()), glm::length(gap)));
        }
    }
}

void ScreenRules::CheckHandOffWidgetsPiece(std::vector<std::string>& faults) const {
    const std::optional<Rect> piece = FindWidgetsPiece();
    if (!piece) {
        return;
    }
    for (const TutorialObjectPointer* pointer : Scenes::FindComponents<TutorialObjectPointer>()) {
        const ObjectId* target = pointer->objectButton->GetTarget();
        const Image& picture = *pointer->animatedPointer->image;
        if (!pointer->IsPointing() || pointer->IsHandAway() || !target ||
            !target->GetComponentInParent<WinConstruction>() || !picture.GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const Rect ink = HandInk(picture.GetNode(), picture.GetRectTransform().GetScreenRect());
        if (const Rect shared = ink.Intersection(piece->Grown(-SLACK)); shared.GetArea() > 0) {
            faults.push_back(fmt::format("the tutorial's hand at {} lies over the piece that it places, "
                                         "{:.0f}x{:.0f} px of it",
                                         Describe(target->GetNode()), shared.size.x, shared.size.y));
        }
    }
}

void ScreenRules::CheckMarksOffHero(std::vector<std::string>& faults) const {
    // Drawn fainter, a mark is a ghost through which he is seen, as a mark with no room to step aside.
    constexpr float LEAST_HIDING_ALPHA = 0.5f;
    const Rect hero = FindHeroOnScreen(_screen);
    if (hero.IsEmpty()) {
        return;
    }
    for (const Drawn& mark : _drawn) {
        const Rect shared = mark.visible.Intersection(hero.Grown(-SLACK));
        if (mark.node->GetComponentInParent<ClearOfHud>() && mark.alpha >= LEAST_HIDING_ALPHA &&
            shared.GetArea() > 0) {
            faults.push_back(fmt::format("the mark {} hides the hero, {:.0f}x{:.0f} px of him",
                                         Describe(*mark.node), shared.size.x, shared.size.y));
        }
    }
}

namespace {

/// The repair hammers shown, each with its piece.
std::vector<const RepairNotificator*> ListShownHammers() {
    std::vector<const RepairNotificator*> shown;
    for (const RepairNotificator* mark : Scenes::FindComponents<RepairNotificator>()) {
        if (mark->notificator->IsActiveInHierarchy() && mark->button->GetNode().IsActiveInHierarchy() &&
            mark->GetNode().GetParent()) {
            shown.push_back(mark);
        }
    }
    return shown;
}

} // namespace

void ScreenRules::CheckHammersOnTheirPieces(std::vector<std::string>& faults) const {
    const Camera* camera = Camera::GetMain();
    for (const RepairNotificator* mark :
         camera ? ListShownHammers() : std::vector<const RepairNotificator*>()) {
        const SceneNode& hammer = mark->button->GetNode();
        const bool isWhole = std::ranges::any_of(_drawn, [&hammer](const Drawn& drawn) {
            return drawn.node->IsWithin(hammer) && drawn.alpha >= 1;
        });
        const Rect drawn = mark->button->GetRectTransform().GetScreenRect();
        const SceneNode& own = *mark->GetNode().GetParent();
        const std::optional<Rect> ownTop = FindTopOnScreen(*camera, own);
        // One that straddles its piece's edge, beside the hero, is still seen as its piece's: it is
        // another's, or the sea's, once it stands well off.
        if (!isWhole || !ownTop || ownTop->Grown(drawn.size.x / 4).Contains(drawn.GetCenter())) {
            continue;
        }
        std::string over = "the sea";
        for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
            const std::optional<Rect> top =
                &piece->GetNode() != &own ? FindTopOnScreen(*camera, piece->GetNode()) : std::nullopt;
            if (top && top->Contains(drawn.GetCenter())) {
                over = Describe(piece->GetNode());
                break;
            }
        }
        faults.push_back(
            fmt::format("the hammer of the bitten {} stands off it, over {}", Describe(own), over));
    }
}

void ScreenRules::CheckHintsOffBittenPieces(std::vector<std::string>& faults) const {
    const Camera* camera = Camera::GetMain();
    for (const RepairNotificator* mark :
         camera ? ListShownHammers() : std::vector<const RepairNotificator*>()) {
        const SceneNode& hammer = mark->button->GetNode();
        const bool isWhole = std::ranges::any_of(_drawn, [&hammer](const Drawn& drawn) {
            return drawn.node->IsWithin(hammer) && drawn.alpha >= 1;
        });
        const SceneNode& own = *mark->GetNode().GetParent();
        const std::optional<Rect> top = FindTopOnScreen(*camera, own);
        const Rect face = mark->button->GetRectTransform().GetScreenRect();
        for (const Drawn& plate : _drawn) {
            if (!FindAncestorNamed(*plate.node, "ConstructionTooltip") ||
                !dynamic_cast<const Image*>(plate.graphic) || plate.isDimmed || plate.alpha < 1) {
                continue;
            }
            // The middle of the piece, where the player looks for it and taps it, and the hammer whole.
            const bool isOverPiece = top && plate.visible.Contains(top->GetCenter());
            const bool isOverHammer = isWhole && plate.visible.Intersection(face.Grown(-SLACK)).GetArea() > 0;
            if (isOverPiece || isOverHammer) {
                faults.push_back(fmt::format("the building hint {} lies over the bitten {}{}",
                                             Describe(*plate.node), Describe(own),
                                             isOverHammer ? "'s hammer" : ""));
            }
        }
    }
}

void ScreenRules::CheckHudOffHero(std::vector<std::string>& faults) const {
    constexpr float LEAST_HIDING_ALPHA = 0.5f;
    const Rect hero = FindHeroOnScreen(_screen).Grown(-SLACK);
    if (hero.IsEmpty() || IsHeroUnderAWindow()) {
        return;
    }
    for (const Drawn& drawn : _drawn) {
        const Rect shared = drawn.visible.Intersection(hero);
        // A blow's number rises from whom it struck, the hero too.
        const bool isOfHud = (FindAncestorNamed(*drawn.node, "Hud") || IsInBanners(*drawn.node)) &&
                             !FindAncestorNamed(*drawn.node, "HUDDamageNumbers");
        if (isOfHud && shared.GetArea() > 0 && drawn.alpha >= LEAST_HIDING_ALPHA && !drawn.isDimmed &&
            !IsBackdrop(*drawn.node, _screen) && !IsInBubble(*drawn.node) && !IsTutorialHand(*drawn.node)) {
            faults.push_back(fmt::format("{} lies over the hero, {:.0f}x{:.0f} px of him",
                                         Describe(*drawn.node), shared.size.x, shared.size.y));
        }
    }
}

void ScreenRules::CheckWorldButtonsOffHero(std::vector<std::string>& faults) const {
    // His figure, and apart from it his rod: the box round both would be mostly the sea under the rod.
    const Rect hero = FindHeroOnScreen(_screen, false).Grown(-SLACK);
    const std::vector<Vec2> rod = SampleHeldRod();
    for (const Drawn& drawn : _drawn) {
        const auto* canvas = drawn.node->GetComponentInParent<Canvas>();
        // A mark that gives way to the HUD fades over him instead, which the marks' own rule reads.
        if (!canvas || canvas->IsOnScreen() || !drawn.node->GetComponentInParent<Selectable>() ||
            drawn.node->GetComponentInParent<ClearOfHud>() || drawn.alpha < LEAST_VISIBLE_ALPHA) {
            continue;
        }
        const Rect shared = drawn.visible.Intersection(hero);
        const Rect inside = drawn.visible.Grown(-SLACK);
        if (shared.GetArea() > 0) {
            faults.push_back(
                fmt::format("the button {} in the world lies over the hero, {:.0f}x{:.0f} px of him",
                            Describe(*drawn.node), shared.size.x, shared.size.y));
        } else if (std::ranges::any_of(rod, [&inside](Vec2 point) { return inside.Contains(point); })) {
            faults.push_back(
                fmt::format("the button {} in the world lies over the hero's rod", Describe(*drawn.node)));
        }
    }
}

void ScreenRules::CheckHandOffControls(std::vector<std::string>& faults) const {
    for (const Drawn& hand : _drawn) {
        const auto* pointer = hand.node->GetComponentInParent<TutorialObjectPointer>();
        if (!IsTutorialHand(*hand.node) || !pointer) {
            continue;
        }
        const Rect ink = HandInk(*hand.node, hand.visible);
        const Rect target = pointer->objectButton->GetRectTransform().GetScreenRect();
        // Each control once, by the pictures that draw it: those under the blocker that the hand holds too.
        std::map<const SceneNode*, Rect> covered;
        for (const Drawn& drawn : _drawn) {
            const auto* control = drawn.node->GetComponentInParent<Selectable>();
            const Rect shared = ink.Intersection(drawn.visible.Grown(-SLACK));
            if (control && !control->GetNode().IsWithin(pointer->GetNode()) &&
                !IsBackdrop(*drawn.node, _screen) && drawn.alpha >= LEAST_VISIBLE_ALPHA &&
                shared.GetArea() > covered[&control->GetNode()].GetArea()) {
                covered[&control->GetNode()] = shared;
            }
        }
        for (const auto& [control, shared] : covered) {
            if (shared.GetArea() <= 0) {
                continue;
            }
            // The one pointed at, which the tap reaches through the tutorial's own target over it.
            const bool isPointedAt = RectTransform::Of(const_cast<SceneNode&>(*control))
                                         .GetScreenRect()
                                         .Contains(target.GetCenter());
            faults.push_back(fmt::format("the tutorial's hand lies over {}{}, {:.0f}x{:.0f} px of it",
                                         isPointedAt ? "the edge of " : "", Describe(*control), shared.size.x,
                                         shared.size.y));
        }
    }
}

std::vector<Rect> ScreenRules::FindLessonParts(const TutorialPopup& lesson) const {
    std::vector<Rect> parts{lesson.contentTransform->GetScreenRect()};
    for (const Drawn& drawn : _drawn) {
        if (drawn.node->IsWithin(lesson.GetNode())) {
            parts.push_back(drawn.visible);
        }
    }
    return parts;
}

void ScreenRules::CheckLessonOffBars(std::vector<std::string>& faults) const {
    for (const TutorialPopup* lesson : Scenes::FindComponents<TutorialPopup>()) {
        const std::vector<Rect> parts = FindLessonParts(*lesson);
        for (const Drawn& drawn : _drawn) {
            const auto overlaps = [&](const Rect& part) {
                return part.Overlaps(drawn.visible.Grown(-SLACK));
            };
            if (drawn.node->GetName() == "Curtain" && std::ranges::any_of(parts, overlaps)) {
                faults.push_back(
                    fmt::format("the lesson card lies on the letterbox's bar {}", Describe(*drawn.node)));
            }
        }
    }
}

void ScreenRules::CheckLessonOffControls(std::vector<std::string>& faults) const {
    // The HUD's are looked at with the rest of the HUD; a chart's places pan out from under the card; and
    // what the tutorial's hand points at takes the tap through the hand.
    const auto isPointedAt = [](const Control& control) {
        return std::ranges::any_of(Scenes::FindComponents<TutorialObjectButton>(), [&](const auto* target) {
            return RectTransform::Of(target->GetNode()).GetScreenRect().Contains(control.visible.GetCenter());
        });
    };
    for (const TutorialPopup* lesson : Scenes::FindComponents<TutorialPopup>()) {
        const std::vector<Rect> parts = FindLessonParts(*lesson);
        for (const Control& control : _controls) {
            const auto overlaps = [&](const Rect& part) {
                return part.Overlaps(control.visible.Grown(-SLACK));
            };
            if (!FindAncestorNamed(*control.node, "Hud") && !IsInBubble(*control.node) &&
                !control.node->IsWithin(lesson->GetNode()) && !IsPannable(*control.node) &&
                !isPointedAt(control) && std::ranges::any_of(parts, overlaps)) {
                faults.push_back(
                    fmt::format("the lesson card and the button {} overlap", Describe(*control.node)));
            }
        }
    }
}

void ScreenRules::CheckLessonOffHud(std::vector<std::string>& faults) const {
    for (const TutorialPopup* lesson : Scenes::FindComponents<TutorialPopup>()) {
        const std::vector<Rect> parts = FindLessonParts(*lesson);
        const auto report = [&](const SceneNode& node, const Rect& rect) {
            const bool isBeside = FindAncestorNamed(node, "Hud") || IsInBubble(node) || IsInBanners(node);
            const auto overlaps = [&](const Rect& part) { return part.Overlaps(rect.Grown(-SLACK)); };
            if (isBeside && !node.IsWithin(lesson->GetNode()) && std::ranges::any_of(parts, overlaps)) {
                faults.push_back(fmt::format("the lesson card and {} overlap", Describe(node)));
            }
        };
        // Every picture of the HUD counts, as the target's health bar and the gauges do, not its texts alone.
        for (const Drawn& drawn : _drawn) {
            if (!drawn.isDimmed && !IsBackdrop(*drawn.node, _screen)) {
                report(*drawn.node, drawn.visible);
            }
        }
        for (const Control& control : _controls) {
            report(*control.node, control.visible);
        }
        const Rect hero = FindHeroOnScreen(_screen);
        const auto overHero = [&](const Rect& part) { return !hero.IsEmpty() && part.Overlaps(hero); };
        if (std::ranges::any_of(parts, overHero)) {
            faults.push_back(
                fmt::format("the lesson card lies over the hero, drawn from {:.0f},{:.0f} to {:.0f},{:.0f}",
                            hero.GetMin().x, hero.GetMin().y, hero.GetMax().x, hero.GetMax().y));
        }
    }
}

void ScreenRules::CheckLessonApartFromHud(std::vector<std::string>& faults) const {
    // Reference pixels that a lesson card and its hint leave between them and what they stand beside.
    constexpr float LEAST_REFERENCE_ROOM = 10;
    const float LEAST_ROOM = LEAST_REFERENCE_ROOM * Canvas::GetScaleFactor();
    for (const TutorialPopup* lesson : Scenes::FindComponents<TutorialPopup>()) {
        const std::vector<Rect> parts = FindLessonParts(*lesson);
        for (const Drawn& drawn : _drawn) {
            const bool isBeside = FindAncestorNamed(*drawn.node, "Hud") || IsInBubble(*drawn.node);
            if (!isBeside || drawn.isDimmed || IsBackdrop(*drawn.node, _screen) ||
                drawn.node->IsWithin(lesson->GetNode()) || !Overlap(parts, drawn.visible.Grown(LEAST_ROOM)) ||
                Overlap(parts, drawn.visible.Grown(-SLACK))) {
                continue;
            }
            float room = LEAST_ROOM;
            for (const Rect& part : parts) {
                room = std::min(room, FindRoomBetween(part, drawn.visible));
            }
            faults.push_back(
                fmt::format("the lesson card leaves {:.0f} px beside {}", room, Describe(*drawn.node)));
        }
    }
}

void ScreenRules::CheckLessonTextsApart(std::vector<std::string>& faults) const {
    constexpr float LEAST_LINES_APART = 1.25f;
    for (const TutorialPopup* lesson : Scenes::FindComponents<TutorialPopup>()) {
        for (const Drawn* own : _texts) {
            if (!own->node->IsWithin(lesson->GetNode())) {
                continue;
            }
            for (const Drawn* other : _texts) {
                const bool isBeside = FindAncestorNamed(*other->node, "Hud") || IsInBubble(*other->node);
                // The larger type asks the more room, whichever of the two it is: a line and its leading.
                const float least = LEAST_LINES_APART * std::max(LineOf(*own), LineOf(*other)) - SLACK;
                const float room = FindRoomBetween(own->visible, other->visible);
                if (isBeside && !other->node->IsWithin(lesson->GetNode()) && room > 0 && room < least) {
                    faults.push_back(fmt::format("text {} of the lesson card stands {:.0f} px from text {}, "
                                                 "less than a line of the larger type and its leading",
                                                 Describe(*own->node), room, Describe(*other->node)));
                }
            }
        }
    }
}

float ScreenRules::LineOf(const Drawn& text) {
    return static_cast<const Text&>(*text.graphic).GetShownFontSize() * Canvas::GetScaleFactor();
}

void ScreenRules::CheckLessonTextsInFrame(std::vector<std::string>& faults) const {
    // Lines of its type between a lesson's text, or its hint, and the edges of its card's rectangle: the
    // frame's rim and its shadow take most of a line, and the rest is the room that keeps the words off the
    // rim. The hint belongs inside its card, as the lesson does.
    constexpr float LEAST_LINES_INSIDE = 1.25f;
    constexpr float SIZE_SLACK = 0.5f;
    std::vector<const RectTransform*> cards;
    for (const TutorialPopup* lesson : Scenes::FindComponents<TutorialPopup>()) {
        cards.push_back(lesson->contentTransform.Get());
    }
    for (const TutorPopup* bubble : Scenes::FindComponents<TutorPopup>()) {
        cards.push_back(bubble->bgTransform.Get());
    }
    for (const RectTransform* card : cards) {
        if (!card || !card->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const Rect frame = card->GetScreenRect();
        for (const Drawn* text : _texts) {
            if (!text->node->IsWithin(card->GetNode())) {
                continue;
            }
            const Rect& ink = text->whole;
            // The picture stands on the left of the words.
            const float room = std::min({ink.GetMin().y - frame.GetMin().y, frame.GetMax().x - ink.GetMax().x,
                                         frame.GetMax().y - ink.GetMax().y});
            if (room < LEAST_LINES_INSIDE * LineOf(*text) - SLACK) {
                faults.push_back(
                    fmt::format("text {} stands {:.0f} px from the lesson card's edge, less than "
                                "{} lines of its type",
                                Describe(*text->node), room, LEAST_LINES_INSIDE));
            }
            // A lesson too long for its lines is shrunk to fit them, and reads smaller than every other.
            const auto* letters = static_cast<const Text*>(text->graphic);
            if (letters->GetFontSize() - letters->GetShownFontSize() > SIZE_SLACK) {
                faults.push_back(fmt::format("text {} is shrunk from {:.0f} to {:.1f} to fit its lesson card",
                                             Describe(*text->node), letters->GetFontSize(),
                                             letters->GetShownFontSize()));
            }
        }
    }
}

void ScreenRules::CheckBubblesOffHero(std::vector<std::string>& faults) const {
    // A window that hides him leaves nothing of him for a bubble to cover. A note, which would otherwise rise
    // over the top bar's buttons, may lie over the tip of the tool he holds high; his speech may not.
    const bool isHidden = IsHeroUnderAWindow();
    const Rect figure = isHidden ? Rect{} : FindHeroOnScreen(_screen);
    const Rect body = isHidden ? Rect{} : FindHeroOnScreen(_screen, false);
    for (const Drawn& bubble : _drawn) {
        const Rect& hero = FindAncestorNamed(*bubble.node, "MessengerPopup") ? body : figure;
        if (IsTail(*bubble.node)) {
            // A tail turned toward him narrows to its tip, which may touch him: its upright box would stand
            // over him.
            const auto [root, tip] = FindTailEnds(*bubble.node);
            const float length = Length(tip - root);
            const float touch = std::min(length, TAIL_REACH_TO_HERO * Canvas::GetScaleFactor());
            const Vec2 beforeTip = length > 0 ? tip - (tip - root) * (touch / length) : tip;
            if (!hero.IsEmpty() && hero.Grown(-SLACK).FindEntry(root, beforeTip)) {
                faults.push_back(fmt::format("the tail {} runs over the hero", Describe(*bubble.node)));
            }
            continue;
        }
        const Rect shared = bubble.visible.Intersection(hero.Grown(-SLACK));
        if (!hero.IsEmpty() && IsInBubble(*bubble.node) && !shared.IsEmpty()) {
            faults.push_back(fmt::format("the bubble {} lies over the hero, {:.0f}x{:.0f} px of him",
                                         Describe(*bubble.node), shared.size.x, shared.size.y));
        }
    }
}

void ScreenRules::CheckTailsOnSpeakers(std::vector<std::string>& faults) const {
    // A note may lie over the tool in his hand, and its tail stops at his body.
    const Rect hero = FindHeroOnScreen(_screen, false);
    for (const auto* bubble : Scenes::FindComponents<WorldObjectToCanvasPositionSetter>()) {
        const SceneNode* tail = bubble->GetNode().FindDescendant("Tail");
        const std::optional<Vec2> target = bubble->FindTargetOnScreen();
        // The hero's speech points at him wherever the view has gone, which its own rule checks.
        if (!tail || !tail->IsActiveInHierarchy() || !IsInBubble(*tail) || !target ||
            FindAncestorNamed(*tail, "DialogueBubble")) {
            continue;
        }
        const Vec2 speaker = *target + bubble->screenShift * (Screen::GetSize().y / Canvas::REFERENCE_SIZE.y);
        if (tail->GetParent()->GetComponent<RectTransform>()->GetScreenRect().Contains(speaker)) {
            faults.push_back(fmt::format("the bubble {} lies over what speaks, at {:.0f},{:.0f}",
                                         Describe(*tail->GetParent()), speaker.x, speaker.y));
            continue;
        }
        const auto [root, tip] = FindTailEnds(*tail);
        // Where the hero stands in the way to the point, the tail stops where the way meets him.
        const std::optional<Vec2> onHero =
            hero.IsEmpty() || hero.Contains(root) ? std::nullopt : hero.FindEntry(root, speaker);
        const Vec2 end = onHero.value_or(speaker);
        if (Length(tip - end) > (onHero ? TAIL_REACH_TO_HERO : TAIL_REACH) * Canvas::GetScaleFactor()) {
            faults.push_back(fmt::format("the tail of {} ends at {:.0f},{:.0f}, not at {:.0f},{:.0f}{}",
                                         Describe(*tail->GetParent()), tip.x, tip.y, end.x, end.y,
                                         onHero ? ", where the hero stands in its way" : ""));
        }
    }
}

void ScreenRules::CheckBubblesOffHudsTop(std::vector<std::string>& faults) const {
    for (const Drawn& bubble : _drawn) {
        if (!IsInBubble(*bubble.node)) {
            continue;
        }
        const auto check = [&](const SceneNode& node, const Rect& rect) {
            if (IsAtTheHudsTop(node) && bubble.visible.Overlaps(rect.Grown(-SLACK))) {
                faults.push_back(
                    fmt::format("the bubble {} lies over {}", Describe(*bubble.node), Describe(node)));
            }
        };
        for (const Drawn* text : _texts) {
            check(*text->node, text->visible);
        }
        for (const Control& control : _controls) {
            check(*control.node, control.visible);
        }
    }
}

std::optional<ScreenRules::Light> ScreenRules::FindLight(const Spotlight& spotlight) {
    const RectTransform& cover = spotlight.GetRectTransform();
    if (!spotlight.shape || !spotlight.shape->GetNode().IsActiveInHierarchy() ||
        spotlight.GetDrawnColor().a < LEAST_VISIBLE_ALPHA || spotlight.strength <= 0) {
        return std::nullopt;
    }
    // The cover's own rectangle in its space and on the screen, to carry the oval from one to the other.
    const Rect local = cover.GetRect();
    const Rect onScreen = cover.GetScreenRect();
    const Vec2 toScreen = onScreen.size / local.size;
    const Vec2 center =
        onScreen.GetMin() +
        (Vec2(spotlight.shape->GetNode().GetLocalPosition()) * spotlight.shapeScale - local.GetMin()) *
            toScreen;
    const Vec2 radii = spotlight.shape->GetSize() * spotlight.shapeScale * 0.5f * toScreen;
    // The light fades from half the oval's radius, over its own soft edge or to most of the radius.
    constexpr float CORE = 0.5f;
    constexpr float HALF_LIT = 0.68f;
    const Vec2 halfLit =
        spotlight.softEdge > 0 ? radii * CORE + spotlight.softEdge * 0.5f * toScreen : radii * HALF_LIT;
    const std::optional<Spotlight::Light> drawn = spotlight.FindLight();
    return Light{center, radii, halfLit, drawn->coreRadii * toScreen, drawn->rimRadii * toScreen};
}

void ScreenRules::CheckLightOnItsControl(std::vector<std::string>& faults) const {
    const auto* view = Scenes::FindComponent<TutorialView>();
    const auto* spot = Scenes::FindComponent<TutorialHighlighter>();
    const ObjectId* lit = view ? view->GetSpotlit() : nullptr;
    const auto* control = lit ? lit->GetComponent<RectTransform>() : nullptr;
    const auto* spotlight = view ? view->GetNode().GetComponentInChildren<Spotlight>() : nullptr;
    const std::optional<Light> light = spotlight ? FindLight(*spotlight) : std::nullopt;
    if (!control || !light || Tweens::IsTweening(*spot) || view->GetCoverAroundSpot() <= 0) {
        return;
    }
    const Rect shown = control->GetScreenRect();
    const float off = Distance(light->center, shown.GetCenter());
    if (view->GetSpotOffset() == Vec2() && off > 1.5f) {
        faults.push_back(fmt::format("the spotlight on {} stands {:.0f} px off its middle",
                                     Describe(lit->GetNode()), off));
    }
    const auto checkWithin = [&](const Rect& bounds, std::string_view what) {
        const Rect room = bounds.Grown(1);
        const auto isWithin = [&room, &light](Vec2 radii) {
            return room.Contains(light->center - radii) && room.Contains(light->center + radii);
        };
        if (isWithin(light->core) && !isWithin(light->reach)) {
            faults.push_back(fmt::format("the spotlight on {} runs past {}", Describe(lit->GetNode()), what));
        }
    };
    checkWithin(_screen, "the screen's edge");
    // The frame of its window: the window's child that holds it, as the window itself may cover the screen.
    if (const auto* window = lit->GetComponentInParent<WinBase>()) {
        const SceneNode* frame = &lit->GetNode();
        while (frame->GetParent() && frame->GetParent() != &window->GetNode()) {
            frame = frame->GetParent();
        }
        if (const auto* rect = frame->GetComponent<RectTransform>(); rect && frame != &lit->GetNode()) {
            checkWithin(rect->GetScreenRect(), "its window's frame");
        }
    }
}

void ScreenRules::CheckTipsOverTheLessonsDim(std::vector<std::string>& faults) const {
    // The film is no picture of its own, so it is found in the canvases' draw list.
    std::vector<const Graphic*> painted;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        std::vector<CanvasItem> items;
        canvas->CollectItems(items);
        for (const CanvasItem& item : items) {
            painted.push_back(item.graphic);
        }
    }
    const auto rank = [&](const Graphic* graphic) {
        return std::ranges::find(painted, graphic) - painted.begin();
    };
    for (const TutorialFaderImage* fader : Scenes::FindComponents<TutorialFaderImage>()) {
        const Graphic* film = fader->image.Get();
        if (!film || !film->GetNode().IsActiveInHierarchy() ||
            fader->GetOutsideAlpha() < LEAST_VISIBLE_ALPHA || rank(film) == std::ssize(painted)) {
            continue;
        }
        for (const Drawn& drawn : _drawn) {
            // The building hints are the building panel's own words, which the lesson dims with the panel
            // while it points past them; a tip comes because the player asked for it.
            const bool isAskedFor = drawn.node->GetComponentInParent<TooltipPopup>() &&
                                    !drawn.node->GetComponentInParent<ConstructionTooltipManager>();
            if (isAskedFor && rank(drawn.graphic) < rank(film)) {
                faults.push_back(
                    fmt::format("the tip {} lies under the lesson's dim", Describe(*drawn.node)));
            }
        }
    }
}

void ScreenRules::CheckLightUndimmed(std::vector<std::string>& faults) const {
    for (const Spotlight* spotlight : Scenes::FindComponents<Spotlight>()) {
        const std::optional<Light> shown = FindLight(*spotlight);
        if (!shown) {
            continue;
        }
        const Rect core{shown->center - shown->radii * 0.5f, shown->radii};
        for (const Drawn& dim : _drawn) {
            const auto* image = dynamic_cast<const Image*>(dim.graphic);
            const bool isDim = image && !image->GetSprite() && dim.graphic != spotlight &&
                               dim.visible.GetArea() >= 0.9f * _screen.GetArea();
            if (isDim && dim.node->Precedes(spotlight->GetNode()) && dim.alpha >= LEAST_VISIBLE_ALPHA &&
                dim.visible.Overlaps(core)) {
                faults.push_back(fmt::format("the spotlight's light falls on the dim of {}, which darkens "
                                             "part of it",
                                             dim.node->GetPath()));
            }
        }
    }
}

void ScreenRules::CheckLightOnOneControl(std::vector<std::string>& faults) const {
    for (const Spotlight* spotlight : Scenes::FindComponents<Spotlight>()) {
        const std::optional<Light> light = FindLight(*spotlight);
        if (!light) {
            continue;
        }
        const auto isHud = [](const Control& control) {
            return control.node &&
                   (FindAncestorNamed(*control.node, "Hud") || FindAncestorNamed(*control.node, "Panels"));
        };
        const auto shown = std::ranges::find_if(_controls, [&](const Control& control) {
            return isHud(control) && control.visible.Contains(light->center);
        });
        if (shown == _controls.end()) {
            continue;
        }
        for (const Control& other : _controls) {
            // A quarter of the way from the point of its edge nearest the light to its middle.
            const Rect& rect = other.visible;
            const Vec2 nearest = glm::clamp(light->center, rect.GetMin(), rect.GetMax());
            const Vec2 inside = Lerp(nearest, rect.GetCenter(), 0.25f);
            const bool isLit = Length((inside - light->center) / light->halfLit) < 1;
            if (&other != &*shown && isHud(other) && isLit && !other.node->IsWithin(*shown->node) &&
                !shown->node->IsWithin(*other.node)) {
                faults.push_back(fmt::format("the spotlight on {} lights {} beside it as much",
                                             Describe(*shown->node), Describe(*other.node)));
            }
        }
    }
}

void ScreenRules::CheckTextsWholeInLight(std::vector<std::string>& faults) const {
    constexpr int SAMPLES = 9;
    for (const Spotlight* spotlight : Scenes::FindComponents<Spotlight>()) {
        const std::optional<Light> light = FindLight(*spotlight);
        if (!light) {
            continue;
        }
        const auto isLit = [&](Vec2 point) { return Length((point - light->center) / light->halfLit) < 1; };
        for (const Drawn* text : _texts) {
            // The hints of the HUD's panels, as the building's, which tell what to do at the step.
            if (!text->node->Precedes(spotlight->GetNode()) || !FindAncestorNamed(*text->node, "Panels")) {
                continue;
            }
            int lit = 0;
            for (int sample = 0; sample < SAMPLES; ++sample) {
                const float along = static_cast<float>(sample) / (SAMPLES - 1);
                lit +=
                    static_cast<int>(isLit({Lerp(text->visible.GetMin().x, text->visible.GetMax().x, along),
                                            text->visible.GetCenter().y}));
            }
            if (lit > 0 && lit < SAMPLES) {
                faults.push_back(fmt::format("the spotlight lights part of text {} and dims the rest",
                                             Describe(*text->node)));
            }
        }
    }
}

void ScreenRules::CheckTextsInTheLanguage(std::vector<std::string>& faults) const {
    for (const Drawn& drawn : _drawn) {
        const auto* text = dynamic_cast<const Text*>(drawn.graphic);
        if (text && TranslateAgain(text->GetText()) != text->GetText()) {
            faults.push_back(fmt::format("text {} still says \"{}\" in the language left",
                                         Describe(*drawn.node), text->GetText()));
        }
    }
}

std::vector<std::string> ScreenRules::FindLessonFaults() const {
    std::vector<std::string> faults = FindFaults();
    CheckHandOffWidgetsPiece(faults);
    CheckHammersOnTheirPieces(faults);
    CheckHintsOffBittenPieces(faults);
    return faults;
}

std::vector<std::string> ScreenRules::FindSpeechFaults() const {
    std::vector<std::string> faults;
    CheckBubblesOffHero(faults);
    CheckTailsOnSpeakers(faults);
    CheckSpeechOverWindows(faults);
    return faults;
}

std::vector<std::string> ScreenRules::FindCardFaults() const {
    std::vector<std::string> faults;
    CheckHeldLooks(faults);
    CheckLessonTextsInFrame(faults);
    CheckTextsApart(faults);
    CheckTextsWhole(faults);
    return faults;
}

bool ScreenRules::IsHeroUnderAWindow() const {
    constexpr float OPAQUE = 0.99f;
    const Rect hero = FindHeroOnScreen(_screen);
    const Vec2 head{hero.GetCenter().x, hero.GetMax().y};
    return !hero.IsEmpty() && std::ranges::any_of(_drawn, [&](const Drawn& drawn) {
        const bool isOfAWindow = FindAncestorNamed(*drawn.node, "Windows") ||
                                 (FindAncestorNamed(*drawn.node, "Popups") && !IsInBubble(*drawn.node));
        return isOfAWindow && drawn.graphic->GetDrawnColor().a >= OPAQUE && drawn.visible.Contains(head);
    });
}

bool ScreenRules::IsPicture(const Drawn& drawn) const {
    const auto* image = dynamic_cast<const Image*>(drawn.graphic);
    const Sprite* sprite = image ? image->GetShownSprite() : nullptr;
    return sprite && !sprite->HasBorder() && image->fill == ImageFill::None &&
           drawn.whole.GetArea() <= LARGEST_PICTURE_SHARE * _screen.GetArea();
}

std::optional<Rect> ScreenRules::FindWidgetsPiece() {
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    const std::optional<Bounds> bounds = widget ? widget->FindTargetBounds() : std::nullopt;
    if (!bounds) {
        return std::nullopt;
    }
    std::optional<Rect> box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec2 at(Camera::GetMain()->WorldToScreenPoint(bounds->GetMin() + bounds->size * share));
        box =
            box ? Rect::FromCorners(glm::min(box->GetMin(), at), glm::max(box->GetMax(), at)) : Rect{at, {}};
    }
    return box;
}

void ScreenRules::CheckSpeechOffControls(const Drawn& speech, std::vector<std::string>& faults) const {
    const SceneNode& bubble = *FindAncestorNamed(*speech.node, "DialogueBubble");
    std::vector<const Control*> under;
    std::vector<Rect> others;
    for (const Control& control : _controls) {
        if (!control.node->IsWithin(bubble)) {
            others.push_back(control.visible.Grown(-SLACK));
            if (speech.visible.Overlaps(others.back())) {
                under.push_back(&control);
            }
        }
    }
    // Nor over a title, the HUD or a banner, which it gives way to, nor over what a window or a panel gives
    // to read or shows as a picture, as an item's or a price's icon.
    std::vector<const Drawn*> read;
    for (const Drawn& drawn : _drawn) {
        if (IsWindowTitle(*drawn.node) || FindAncestorNamed(*drawn.node, "Hud") ||
            FindAncestorNamed(*drawn.node, "Banners")) {
            others.push_back(drawn.visible);
        }
        const bool isShownThere = IsOfAWindow(*drawn.node) || FindAncestorNamed(*drawn.node, "Panels");
        if (!isShownThere || drawn.alpha < LEAST_VISIBLE_ALPHA) {
            continue;
        }
        if (dynamic_cast<const Text*>(drawn.graphic)) {
            // What lies beyond its letters within its box, the speech may lie on.
            const float rim = WorldObjectToCanvasPositionSetter::TEXT_RIM * Canvas::GetScaleFactor();
            others.push_back(drawn.visible.Grown(-std::max(rim, SLACK)));
        } else if (IsPicture(drawn)) {
            others.push_back(drawn.visible.Grown(-SLACK));
        } else {
            continue;
        }
        if (speech.visible.Overlaps(others.back())) {
            read.push_back(&drawn);
        }
    }
    // Nor over the piece that the building widget is for, as it is dragged about.
    const std::optional<Rect> piece = FindWidgetsPiece();
    if (piece) {
        others.push_back(*piece);
    }
    const bool isOverPiece = piece && speech.visible.Overlaps(*piece);
    // Only where it could stand clear of them all, on the screen and near where it is.
    const float reach = SPEECH_REACH * Canvas::GetScaleFactor();
    const float step = reach / 16;
    std::optional<Vec2> room;
    for (float x = -reach; x <= reach && !room && !(under.empty() && read.empty() && !isOverPiece);
         x += step) {
        for (float y = -reach; y <= reach && !room; y += step) {
            const Rect moved{speech.visible.position + Vec2(x, y), speech.visible.size};
            if (Length(Vec2(x, y)) <= reach && _screen.Intersection(moved) == moved &&
                std::ranges::none_of(others, [&](const Rect& other) { return moved.Overlaps(other); })) {
                room = Vec2(x, y);
            }
        }
    }
    for (const Control* control : room ? under : std::vector<const Control*>{}) {
        faults.push_back(fmt::format("the speech {} lies over the control {}, though it would stand clear "
                                     "{:.0f},{:.0f} pixels away",
                                     Describe(*speech.node), Describe(*control->node), room->x, room->y));
    }
    for (const Drawn* shown : room ? read : std::vector<const Drawn*>{}) {
        faults.push_back(fmt::format("the speech {} hides the {} {}, though it would stand clear "
                                     "{:.0f},{:.0f} pixels away",
                                     Describe(*speech.node), IsPicture(*shown) ? "picture" : "text",
                                     Describe(*shown->node), room->x, room->y));
    }
    if (room && isOverPiece) {
        faults.push_back(fmt::format("the speech {} lies over the piece being placed, though it would stand "
                                     "clear {:.0f},{:.0f} pixels away",
                                     Describe(*speech.node), room->x, room->y));
    }
}

void ScreenRules::CheckSpeechOffTheBuildingBars(const Drawn& speech, std::vector<std::string>& faults) const {
    const auto isOfTheWidget = [](const SceneNode& node) {
        return FindAncestorNamed(node, "WinConstruction");
    };
    const auto check = [&](const SceneNode& node, const Rect& rect) {
        if (speech.visible.Overlaps(rect.Grown(-SLACK))) {
            faults.push_back(fmt::format("the speech {} lies over {} of the building widget",
                                         Describe(*speech.node), Describe(node)));
        }
    };
    for (const Control& control : _controls) {
        if (isOfTheWidget(*control.node)) {
            check(*control.node, control.visible);
        }
    }
    for (const Drawn& drawn : _drawn) {
        if (isOfTheWidget(*drawn.node) && FindAncestorNamed(*drawn.node, "Price") &&
            drawn.alpha >= LEAST_VISIBLE_ALPHA && drawn.order < speech.order) {
            check(*drawn.node, drawn.visible);
        }
    }
}

void ScreenRules::CheckSpeechOverWindows(std::vector<std::string>& faults) const {
    const auto isTitle = [](const Drawn& drawn) { return IsWindowTitle(*drawn.node); };
    // The chosen island's warning over its picture, and its panel.
    const auto isChartMark = [](const Drawn& drawn) {
        return (FindAncestorNamed(*drawn.node, "Warning") && FindAncestorNamed(*drawn.node, "Chart")) ||
               FindAncestorNamed(*drawn.node, "GlobalMapControlView");
    };
    const bool isHeroHidden = IsHeroUnderAWindow();
    for (const Drawn& speech : _drawn) {
        if (!FindAncestorNamed(*speech.node, "DialogueBubble")) {
            continue;
        }
        if (isHeroHidden && speech.node->GetName() == "Tail") {
            faults.push_back(
                fmt::format("the tail {} points at what hides the hero", Describe(*speech.node)));
        } else if (speech.node->GetName() == "Tail") {
            // Wherever the view has gone, as when building moves it, his tail ends on him or is not shown.
            const Vec2 tip = FindTailEnds(*speech.node).second;
            const Rect hero = FindHeroOnScreen(_screen);
            if (hero.IsEmpty() || !hero.Grown(TAIL_REACH_TO_HERO * Canvas::GetScaleFactor()).Contains(tip)) {
                faults.push_back(fmt::format("the tail {} ends at {:.0f},{:.0f}, off the hero who speaks",
                                             Describe(*speech.node), tip.x, tip.y));
            }
        }
        if (speech.node->GetName() == "Bubble") {
            CheckSpeechOffControls(speech, faults);
            CheckSpeechOffTheBuildingBars(speech, faults);
        }
        // Nor on a warning or a banner, or under one, which it gives way to wherever they stand.
        for (const Drawn& banner : _drawn) {
            if (speech.node->GetName() == "Bubble" && IsBanner(*banner.node) && !banner.isDimmed &&
                speech.visible.Overlaps(banner.visible.Grown(-SLACK))) {
                faults.push_back(fmt::format("the speech {} and the banner {} lie on each other",
                                             Describe(*speech.node), Describe(*banner.node)));
            }
        }
        for (const Drawn& under : _drawn) {
            const bool covers =
                under.order < speech.order && speech.visible.Overlaps(under.visible.Grown(-SLACK));
            if (covers &&
                (isTitle(under) || (isChartMark(under) && dynamic_cast<const Text*>(under.graphic)))) {
                faults.push_back(
                    fmt::format("the speech {} lies over {}", Describe(*speech.node), Describe(*under.node)));
            }
        }
    }
}

} // namespace tide
