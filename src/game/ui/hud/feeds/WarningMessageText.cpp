#include "game/ui/hud/feeds/WarningMessageText.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/messages/UiMessages.h"
#include "game/ui/GUIManager.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/popups/MessengerPopup.h"

#include <algorithm>

namespace tide {

namespace {

/// Reference pixels between the line and what it keeps clear of.
constexpr float GAP = 12;

/// Whether the fading groups above the node leave it to be seen.
bool IsFadedOut(const SceneNode& node) {
    for (const SceneNode* above = &node; above; above = above->GetParent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->alpha <= 0) {
            return true;
        }
    }
    return false;
}

/// Whether every group above the node lets a tap reach it, faded out or not: a control drawn by a face
/// behind it, as a tab not chosen shows only its wood, is still under the finger.
bool TakesTaps(const SceneNode& node) {
    for (const SceneNode* above = &node; above; above = above->GetParent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && (!group->blocksRaycasts || !group->interactable)) {
            return false;
        }
    }
    return true;
}

/// The hero's figure, which a line over the world must never hide, as the camera frames a piece far from him.
std::optional<Rect> FindHero() {
    const Camera* camera = Camera::GetMain();
    return camera ? FindHeroOnScreen(*camera) : std::nullopt;
}

/// The piece that the building widget is for, which the player places or moves and must see as he does.
std::optional<Rect> FindPlacedPiece() {
    const Camera* camera = Camera::GetMain();
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    return camera && widget ? widget->FindTargetOnScreen(*camera) : std::nullopt;
}

} // namespace

void WarningMessageText::OnCreate() {
    _text = GetComponent<Text>();
    if (const auto* element = GetComponent<LayoutElement>()) {
        _wrapWidthOnTop = element->GetMaxSize().x;
    }
    MessageHub::Subscribe<GameWarningMessage>({this, &WarningMessageText::OnWarning});
    MessageHub::Subscribe<GameWarningWithdrawn>({this, &WarningMessageText::OnWithdrawn});
    SetShown(false);
    SetTakesTaps(false);
}

void WarningMessageText::OnUpdate() {
    _shownSeconds += Time::GetDelta();
    if (_showTimeLeft > 0) {
        _showTimeLeft -= Time::GetDelta();
    } else {
        const float alpha = _text->GetColor().a - ALPHA_DROP_SPEED * Time::GetDelta();
        SetAlpha(std::max(alpha, 0.f));
        SetShown(alpha > 0);
    }
    SetTakesTaps(_showTimeLeft > 0 && _shownSeconds >= AIMED_BEFORE_IT_CAME);
}

void WarningMessageText::OnLateUpdate() {
    Place();
}

void WarningMessageText::OnWarning(const GameWarningMessage& message) {
    _placing.reset();
    _text->SetText(message.content);
    Place();
    _showTimeLeft = TEXT_SHOW_TIME;
    _shownSeconds = 0;
    SetAlpha(1);
    SetShown(true);
    SetTakesTaps(false);
}

void WarningMessageText::OnWithdrawn(const GameWarningWithdrawn& message) {
    if (GetNode().IsActiveSelf() && _text->GetText() == message.content) {
        _showTimeLeft = 0;
        SetAlpha(0);
        SetShown(false);
    }
}

void WarningMessageText::Place() {
    // Bubbles and notes hang over the world, and give way to the line by themselves.
    const auto coversTheTop = [](WindowType type) {
        return type != WindowType::DialogueBubble && type != WindowType::MessengerPopup;
    };
    const GUIManager* manager = GUIManager::GetInstance();
    const bool isCovered = manager && (manager->IsAnyWindowOpen() ||
                                       std::ranges::any_of(manager->GetOpenedPopupTypes(), coversTheTop));
    RectTransform& line = RectTransform::Of(background->GetNode());
    const std::optional<float> drop = isCovered ? std::nullopt : FindClearDrop(MeasureLine(_wrapWidthOnTop));
    if (drop) {
        _placing.reset();
        SetWrapWidth(_wrapWidthOnTop);
        line.Pin(anchor::TOP, {0, -*drop});
        return;
    }
    const Spot spot = FindClearSpot();
    SetWrapWidth(spot.wrapWidth);
    line.Pin(anchor::BOTTOM, spot.offset);
}

void WarningMessageText::SetWrapWidth(float width) {
    auto* element = GetComponent<LayoutElement>();
    if (element && element->GetMaxSize().x != width) {
        element->SetMaxSize({width, element->GetMaxSize().y});
    }
}

Vec2 WarningMessageText::MeasureLine(float wrapWidth) const {
    const auto* plate = background->GetComponent<LayoutGroup>();
    const Insets padding = plate ? plate->padding : Insets();
    const Vec2 room{padding.left + padding.right, padding.top + padding.bottom};
    // The line takes the whole wrap, however narrow its wrapped lines come out.
    const Vec2 text{std::min(_text->GetPreferredWidth(), wrapWidth), _text->Measure(wrapWidth).y};
    return (text + room) * Canvas::GetScaleFactor();
}

std::optional<float> WarningMessageText::FindClearDrop(Vec2 size) const {
    const float scale = Canvas::GetScaleFactor();
    const Vec2 screen = Screen::GetSize();
    const auto* canvas = GetComponentInParent<Canvas>();
    std::vector<Rect> controls =
        canvas ? ListControlsShown(canvas->GetRootCanvas().GetNode()) : std::vector<Rect>();
    // The words shown under the top, as the building hints over the deck, are stepped past as controls are.
    if (canvas) {
        std::ranges::copy(ListTextsShown(canvas->GetRootCanvas().GetNode(), &background->GetNode()),
                          std::back_inserter(controls));
    }
    if (const std::optional<Rect> hero = FindHero()) {
        controls.push_back(*hero);
    }
    // Below the piece being placed lie the widget's buttons and the hints: a line that would stand on the
    // piece looks for its place away from the top, where it keeps clear of them all.
    // So too a line that would stand on a lesson's card.
    std::vector<Rect> keptOff = ListCardsShown();
    if (const std::optional<Rect> piece = FindPlacedPiece()) {
        keptOff.push_back(*piece);
    }
    const float left = (screen.x - size.x) / 2;
    float drop = FindDropBelowBanners();
    // Down past each control or text that the line would lie on, as long as it stays on the screen.
    for (std::size_t tries = 0; tries <= controls.size(); ++tries) {
        const Rect there{{left, screen.y - drop * scale - size.y}, size};
        if (there.GetMin().y < 0 ||
            std::ranges::any_of(keptOff, [&there](const Rect& kept) { return kept.Overlaps(there); })) {
            return std::nullopt;
        }
        const auto below =
            std::ranges::find_if(controls, [&](const Rect& control) { return control.Overlaps(there); });
        if (below == controls.end()) {
            return drop;
        }
        drop = (screen.y - below->GetMin().y) / scale + GAP;
    }
    return std::nullopt;
}

WarningMessageText::Spot WarningMessageText::FindClearSpot() {
    // Looking over the screen takes a while, and what the line keeps clear of seldom moves; but as a chart is
    // dragged under it, what it stands on is looked for again at once.
    constexpr float LOOK_AGAIN_AFTER = 0.1f; // Seconds.
    const auto* canvas = GetComponentInParent<Canvas>();
    if (!canvas) {
        return {widestAtTheFoot > 0 ? widestAtTheFoot : _wrapWidthOnTop, {0, liftFromBottom}};
    }
    const Obstacles obstacles = ListObstacles(canvas->GetRootCanvas().GetNode());
    const bool isKept = _placing && _placing->text == _text->GetText() &&
                        (_placing->secondsLeft -= Time::GetDelta()) > 0 &&
                        (!_placing->isClear || IsClear(_placing->spot, obstacles.things));
    if (!isKept) {
        _placing = Placing{_text->GetText(), LOOK_AGAIN_AFTER, false, LookForClearSpot(obstacles)};
        _placing->isClear = IsClear(_placing->spot, obstacles.things);
    }
    return _placing->spot;
}

bool WarningMessageText::IsClear(const Spot& spot, const std::vector<Rect>& things) const {
    const float scale = Canvas::GetScaleFactor();
    const Vec2 size = MeasureLine(spot.wrapWidth);
    const Rect there{{(Screen::GetSize().x - size.x) / 2 + spot.offset.x * scale, spot.offset.y * scale},
                     size};
    return std::ranges::none_of(things, [&there](const Rect& thing) { return thing.Overlaps(there); });
}

WarningMessageText::Obstacles WarningMessageText::ListObstacles(const SceneNode& root) const {
    const SceneNode& own = background->GetNode();
    const float scale = Canvas::GetScaleFactor();
    std::vector<Rect> obstacles = ListControlsShown(root);
    // The marks that hang over the world's things are controls too.
    for (const Canvas* other : Canvas::GetDrawOrder()) {
        if (&other->GetRootCanvas() == other && !other->IsOnScreen() && other->IsActiveAndEnabled()) {
            std::ranges::copy(ListControlsShown(other->GetNode()), std::back_inserter(obstacles));
        }
    }
    for (const Rect& text : ListTextsShown(root, &own)) {
        obstacles.push_back(text);
    }
    std::ranges::copy(ListPlatesShown(root, own), std::back_inserter(obstacles));
    for (const std::optional<Rect>& kept : {FindHero(), FindPlacedPiece()}) {
        if (kept) {
            obstacles.push_back(*kept);
        }
    }
    std::ranges::copy(ListCardsShown(), std::back_inserter(obstacles));
    if (keptClear && keptClear->IsActiveInHierarchy() && !IsFadedOut(*keptClear)) {
        std::ranges::copy(ListPicturesShown(*keptClear), std::back_inserter(obstacles));
    }
    std::vector<Rect> frames = ListFramesShown(root);
    for (const Rect& frame : frames) {
        obstacles.push_back({frame.position - Vec2(GAP * scale), frame.size + Vec2(2 * GAP * scale)});
    }
    return {std::move(obstacles), std::move(frames)};
}

WarningMessageText::Spot WarningMessageText::LookForClearSpot(const Obstacles& obstacles) const {
    for (const float width : ListWrapWidths(obstacles.frames)) {
        if (const std::optional<Vec2> offset = FindClearSpotFor(MeasureLine(width), obstacles.things)) {
            return {width, *offset};
        }
    }
    return {widestAtTheFoot > 0 ? widestAtTheFoot : _wrapWidthOnTop, {0, FindLiftInsideBorders()}};
}

std::optional<Vec2> WarningMessageText::FindClearSpotFor(Vec2 size,
                                                         const std::vector<Rect>& obstacles) const {
    const float scale = Canvas::GetScaleFactor();
    const Vec2 screen = Screen::GetSize();
    const float lift = FindLiftInsideBorders() * scale;
    const float edge = liftFromBottom * scale;
    // At the foot, else just above one of the things that the line would lie on there, the lowest first.
    std::vector<float> bottoms{lift};
    for (const Rect& obstacle : obstacles) {
        bottoms.push_back(obstacle.GetMax().y + GAP * scale);
    }
    std::ranges::sort(bottoms);
    const auto [from, to] = std::ranges::unique(bottoms);
    bottoms.erase(from, to);
    const float middle = (screen.x - size.x) / 2;
    std::vector<Rect> beside;
    for (const float bottom : bottoms) {
        if (bottom < lift || bottom + size.y > screen.y - edge) {
            continue;
        }
        // Only what shares the line's rows can be in its way.
        beside.clear();
        std::ranges::copy_if(obstacles, std::back_inserter(beside), [&](const Rect& obstacle) {
            return obstacle.GetMin().y < bottom + size.y && obstacle.GetMax().y > bottom;
        });
        if (const std::optional<float> left = FindClearLeft(bottom, size, lift, beside)) {
            return Vec2((*left - middle) / scale, bottom / scale);
        }
    }
    return std::nullopt;
}

std::vector<float> WarningMessageText::ListWrapWidths(const std::vector<Rect>& frames) const {
    // Fewer reference pixels than this hold too few words to a line.
    constexpr float NARROWEST = 240;
    const float scale = Canvas::GetScaleFactor();
    const float screen = Screen::GetSize().x;
    const auto* plate = background->GetComponent<LayoutGroup>();
    const float padding = plate ? plate->padding.left + plate->padding.right : 0;
    // Off the frame, and inside the edge of the screen, by a pixel more for rounding.
    const float margins = (GAP + FindLiftInsideBorders()) * scale + 1;
    std::vector<float> widths{widestAtTheFoot, _wrapWidthOnTop};
    for (const Rect& frame : frames) {
        for (const float room : {frame.GetMin().x - margins, screen - frame.GetMax().x - margins}) {
            widths.push_back(std::floor(room / scale - padding));
        }
    }
    std::erase_if(widths, [&](float width) {
        return width < NARROWEST || (width > _wrapWidthOnTop && width != widestAtTheFoot);
    });
    std::ranges::sort(widths, std::greater{});
    const auto [from, to] = std::ranges::unique(widths);
    widths.erase(from, to);
    return widths;
}

std::optional<float> WarningMessageText::FindClearLeft(float bottom, Vec2 size, float edge,
                                                       const std::vector<Rect>& things) {
    const float scale = Canvas::GetScaleFactor();
    const float width = Screen::GetSize().x;
    // The middle, or else the nearest spot beside a thing that the line would lie on, or at an edge.
    const float middle = (width - size.x) / 2;
    std::vector<float> lefts{middle, edge, width - edge - size.x};
    for (const Rect& thing : things) {
        lefts.push_back(thing.GetMax().x + GAP * scale);
        lefts.push_back(thing.GetMin().x - GAP * scale - size.x);
    }
    const auto fromMiddle = [middle](float left) { return std::abs(left - middle); };
    std::ranges::stable_sort(lefts, {}, fromMiddle);
    for (const float left : lefts) {
        const Rect there{{left, bottom}, size};
        const bool isOnScreen = left >= edge && left + size.x <= width - edge;
        if (isOnScreen &&
            std::ranges::none_of(things, [&](const Rect& thing) { return thing.Overlaps(there); })) {
            return left;
        }
    }
    return std::nullopt;
}

std::vector<Rect> WarningMessageText::ListControlsShown(const SceneNode& root) {
    // Larger ones are backdrops, lists and the joystick's area, which the line may lie on.
    constexpr float LARGEST_SHARE = 0.25f;
    std::vector<Rect> controls;
    const Rect screen{{}, Screen::GetSize()};
    for (const Selectable* control : root.GetComponentsInChildren<Selectable>()) {
        const SceneNode& node = control->GetNode();
        const Rect rect =
            RectTransform::Of(const_cast<SceneNode&>(node)).GetScreenRect().Intersection(screen);
        const float share = rect.IsEmpty() ? 0 : rect.size.x * rect.size.y / (screen.size.x * screen.size.y);
        if (share > 0 && share <= LARGEST_SHARE && control->IsActiveAndEnabled() &&
            (!IsFadedOut(node) || TakesTaps(node)) && !node.GetComponentInParent<MessengerPopup>()) {
            Rect whole = rect;
            for (const Rect& label : ListTextsShown(node)) {
                whole = Rect::FromCorners(glm::min(whole.GetMin(), label.GetMin()),
                                          glm::max(whole.GetMax(), label.GetMax()));
            }
            controls.push_back(whole);
        }
    }
    return controls;
}

std::vector<Rect> WarningMessageText::ListFramesShown(const SceneNode& root) {
    std::vector<Rect> frames;
    for (const ShrinkToFit* frame : root.GetComponentsInChildren<ShrinkToFit>()) {
        SceneNode& node = const_cast<SceneNode&>(frame->GetNode());
        if (!frame->IsActiveAndEnabled() || IsFadedOut(node)) {
            continue;
        }
        Rect whole = RectTransform::Of(node).GetScreenRect();
        if (SceneNode* title = node.FindDescendant("Heading"); title && title->IsActiveInHierarchy()) {
            const Rect ribbon = RectTransform::Of(*title).GetScreenRect();
            whole = Rect::FromCorners(glm::min(whole.GetMin(), ribbon.GetMin()),
                                      glm::max(whole.GetMax(), ribbon.GetMax()));
        }
        frames.push_back(whole);
    }
    return frames;
}

std::vector<Rect> WarningMessageText::ListTextsShown(const SceneNode& root, const SceneNode* except) {
    std::vector<Rect> texts;
    const Rect screen{{}, Screen::GetSize()};
    for (const Text* text : root.GetComponentsInChildren<Text>()) {
        const SceneNode& node = text->GetNode();
        const Rect rect =
            RectTransform::Of(const_cast<SceneNode&>(node)).GetScreenRect().Intersection(screen);
        if (!rect.IsEmpty() && !text->GetText().empty() && text->GetDrawnColor().a > 0 && !IsFadedOut(node) &&
            !(except && node.IsWithin(*except)) && !node.GetComponentInParent<MessengerPopup>()) {
            texts.push_back(rect);
        }
    }
    return texts;
}

std::vector<Rect> WarningMessageText::ListPlatesShown(const SceneNode& root, const SceneNode& except) {
    constexpr float LARGEST_SHARE = 0.25f;
    std::vector<Rect> plates;
    const Rect screen{{}, Screen::GetSize()};
    for (const Text* text : root.GetComponentsInChildren<Text>()) {
        const SceneNode& node = text->GetNode();
        if (text->GetText().empty() || text->GetDrawnColor().a <= 0 || IsFadedOut(node) ||
            node.IsWithin(except) || node.GetComponentInParent<MessengerPopup>()) {
            continue;
        }
        // The nearest picture that the text is written on; a whole window's is its frame, kept apart.
        for (const SceneNode* above = node.GetParent(); above && above != &root; above = above->GetParent()) {
            const auto* image = above->GetComponent<Image>();
            if (!image || !image->IsActiveAndEnabled() || !image->GetSprite() ||
                image->GetDrawnColor().a <= 0) {
                continue;
            }
            const Rect rect =
                RectTransform::Of(const_cast<SceneNode&>(*above)).GetScreenRect().Intersection(screen);
            if (!rect.IsEmpty() &&
                rect.size.x * rect.size.y <= LARGEST_SHARE * screen.size.x * screen.size.y) {
                plates.push_back(rect);
            }
            break;
        }
    }
    return plates;
}

std::vector<Rect> WarningMessageText::ListPicturesShown(const SceneNode& root) {
    constexpr float LARGEST_SHARE = 0.25f;
    std::vector<Rect> pictures;
    const Rect screen{{}, Screen::GetSize()};
    for (const Image* image : root.GetComponentsInChildren<Image>()) {
        const SceneNode& node = image->GetNode();
        const Rect rect =
            RectTransform::Of(const_cast<SceneNode&>(node)).GetScreenRect().Intersection(screen);
        const float share = rect.IsEmpty() ? 0 : rect.size.x * rect.size.y / (screen.size.x * screen.size.y);
        if (share > 0 && share <= LARGEST_SHARE && image->IsActiveAndEnabled() &&
            image->GetDrawnColor().a > 0 && !IsFadedOut(node)) {
            pictures.push_back(rect);
        }
    }
    return pictures;
}

float WarningMessageText::FindDropBelowBanners() const {
    float drop = dropFromTop;
    for (const Ref<RectTransform>& banner : bannersAbove) {
        if (banner && banner->GetNode().IsActiveInHierarchy()) {
            const float bottom = Screen::GetSize().y - banner->GetScreenRect().GetMin().y;
            drop = std::max(drop, bottom / Canvas::GetScaleFactor() + GAP);
        }
    }
    return drop;
}

std::vector<Rect> WarningMessageText::ListCardsShown() const {
    std::vector<Rect> shown;
    for (const Ref<RectTransform>& card : cardsOver) {
        if (card && card->GetNode().IsActiveInHierarchy() && !IsFadedOut(card->GetNode())) {
            shown.push_back(card->GetScreenRect());
        }
    }
    return shown;
}

float WarningMessageText::FindLiftInsideBorders() const {
    float lift = liftFromBottom;
    for (const Ref<Image>& border : bordersAround) {
        if (border && border->GetNode().IsActiveInHierarchy() && border->GetSprite()) {
            lift = std::max(lift, border->GetSprite()->GetBorder().bottom * border->borderScale + GAP);
        }
    }
    return lift;
}

void WarningMessageText::SetAlpha(float alpha) {
    _text->SetColor(_text->GetColor().WithAlpha(alpha));
    background->SetColor(Color::White().WithAlpha(alpha));
}

void WarningMessageText::SetTakesTaps(bool isTaking) {
    background->raycastTarget = isTaking;
    _text->raycastTarget = isTaking;
}

void WarningMessageText::SetShown(bool isShown) {
    background->GetNode().SetActive(isShown);
    GetNode().SetActive(isShown);
}

} // namespace tide
