#include "scenarios/ui/ScreenRules.h"

#include "drive/driver/Survey.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/Screen.h"
#include "game/ui/overlays/Banners.h"

#include <algorithm>
#include <fmt/format.h>

namespace tide {

namespace {

constexpr float LEAST_VISIBLE_ALPHA = 0.05f;
/// Round faces may share the corners of their squares, and a cross sits on its frame.
constexpr float TOLERATED_OVERLAP = 0.08f;
/// A control that covers more of the screen is a backdrop, a list or the joystick's area.
constexpr float LARGEST_CONTROL_SHARE = 0.25f;
/// Pixels that rounding may put a text or a control beyond an edge.
constexpr float SLACK = 1.5f;

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.position - Vec2(by), rect.size + Vec2(2 * by)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect room = Grown(outer, SLACK);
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

/// Speech and notes hang over the world and give way by themselves; what they cover is as specified.
bool IsInBubble(const SceneNode& node) {
    return FindAncestorNamed(node, "DialogueBubble") || FindAncestorNamed(node, "Note");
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

/// A label laid over a part of its own widget, as a place's name on its picture.
bool IsLabelOf(const SceneNode& text, const SceneNode& control) {
    const SceneNode* widget = control.GetParent();
    return widget && text.GetParent() &&
           (text.GetParent() == widget || text.GetParent()->GetParent() == widget);
}

/// Dims what lies under a window or a popup and stops touches there, as it should.
bool IsModalCover(const SceneNode& node, const Rect& screen) {
    const Rect rect = RectTransform::Of(const_cast<SceneNode&>(node)).GetScreenRect();
    return (node.GetName() == "Scrim" || node.GetName() == "Window" ||
            node.GetName() == "TutorialInputBlocker" ||
            AreaOf(rect.Intersection(screen)) >= 0.9f * AreaOf(screen)) &&
           !node.GetComponent<Selectable>();
}

/// Whether a scroll view can bring the part of a text that its mask cuts into view: it scrolls that way, and
/// its content holds the whole text.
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

Rect ClipOf(const Canvas& canvas, const CanvasItem& item, const Rect& screen) {
    if (!item.clip || !canvas.IsOnScreen()) {
        return screen;
    }
    return Rect::FromCorners(canvas.WorldToScreen({item.clip->GetMin(), 0}),
                             canvas.WorldToScreen({item.clip->GetMax(), 0}));
}

} // namespace

ScreenRules::ScreenRules() : _screen{{}, Screen::GetSize()} {
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        std::vector<CanvasItem> items;
        canvas->CollectItems(items);
        for (const CanvasItem& item : items) {
            SceneNode& node = item.graphic->GetNode();
            const auto* rect = node.GetComponent<RectTransform>();
            if (!rect || item.alpha * item.graphic->GetDrawnColor().a < LEAST_VISIBLE_ALPHA) {
                continue;
            }
            const Rect whole = rect->GetScreenRect();
            const Rect visible = whole.Intersection(ClipOf(*canvas, item, _screen)).Intersection(_screen);
            if (!visible.IsEmpty()) {
                _drawn.push_back({item.graphic, node, whole, visible, static_cast<int>(_drawn.size())});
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
        if (item.control && item.node == item.control && !item.node->GetComponent<ScrollView>()) {
            const Rect whole = RectTransform::Of(*item.node).GetScreenRect();
            const Rect visible = Rect{FlipY(item.rect.GetMin() + Vec2(0, item.rect.size.y)), item.rect.size};
            const Control control{item.node, whole, visible, item.isButton};
            if (AreaOf(whole.Intersection(_screen)) <= LARGEST_CONTROL_SHARE * AreaOf(_screen) &&
                !IsUnderModalCover(control)) {
                _controls.push_back(control);
            }
        }
    }
}

std::vector<std::string> ScreenRules::FindFaults() const {
    std::vector<std::string> faults;
    CheckTextsApart(faults);
    CheckTextsWhole(faults);
    CheckControlsUncovered(faults);
    CheckControlsLargeEnough(faults);
    CheckLockedLooks(faults);
    CheckBannersClear(faults);
    CheckTextsSeen(faults);
    std::vector<std::string> once;
    for (std::string& fault : faults) {
        if (std::ranges::find(once, fault) == once.end()) {
            once.push_back(std::move(fault));
        }
    }
    return once;
}

bool ScreenRules::IsOwnText(const Drawn& text, const Control& control) const {
    return text.node->IsWithin(*control.node);
}

void ScreenRules::CheckTextsApart(std::vector<std::string>& faults) const {
    const auto overlapsMuch = [](const Rect& one, const Rect& other) {
        return AreaOf(one.Intersection(other)) > TOLERATED_OVERLAP * std::min(AreaOf(one), AreaOf(other));
    };
    for (auto text = _texts.begin(); text != _texts.end(); ++text) {
        const Drawn& one = **text;
        if (IsInBubble(*one.node) || IsInBanners(*one.node)) {
            continue;
        }
        for (auto other = _texts.begin(); other != text; ++other) {
            const Drawn& two = **other;
            if (!IsInBubble(*two.node) && !IsInBanners(*two.node) && !IsRelated(*one.node, *two.node) &&
                overlapsMuch(one.visible, two.visible)) {
                faults.push_back(
                    fmt::format("text {} lies over text {}", Describe(*one.node), Describe(*two.node)));
            }
        }
        for (const Control& control : _controls) {
            if (!IsRelated(*one.node, *control.node) && !IsLabelOf(*one.node, *control.node) &&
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
        if (!Encloses(_screen, text->whole)) {
            faults.push_back(fmt::format("text {} is cut by the screen's edge", Describe(node)));
        }
        const SceneNode* frame = FindAncestorNamed(node, "Frame");
        if (frame && !FindAncestorNamed(node, "Heading") &&
            !Encloses(RectTransform::Of(const_cast<SceneNode&>(*frame)).GetScreenRect(), text->whole)) {
            faults.push_back(fmt::format("text {} is cut by its window's edge", Describe(node)));
        }
        const auto* scroll = node.GetComponentInParent<ScrollView>();
        const bool isCut =
            !Encloses(text->visible, Grown(text->whole, -SLACK)) && Encloses(_screen, text->whole);
        if (isCut && !(scroll && CanScrollToward(*scroll, text->whole, text->visible))) {
            faults.push_back(fmt::format("text {} is cut by the edge of what holds it", Describe(node)));
        }
    }
}

bool ScreenRules::IsDimmed(int order, Vec2 point) const {
    return std::ranges::any_of(_drawn, [&](const Drawn& drawn) {
        return drawn.order > order && drawn.visible.Contains(point) && IsModalCover(*drawn.node, _screen);
    });
}

bool ScreenRules::IsUnderModalCover(const Control& control) const {
    int own = -1;
    for (const Drawn& drawn : _drawn) {
        if (drawn.node->IsWithin(*control.node)) {
            own = std::max(own, drawn.order);
        }
    }
    return IsDimmed(own, control.visible.GetCenter());
}

const ScreenRules::Drawn* ScreenRules::FindCover(const Control& control) const {
    const Vec2 middle = control.visible.GetCenter();
    int own = -1;
    for (const Drawn& drawn : _drawn) {
        if (drawn.node->IsWithin(*control.node)) {
            own = std::max(own, drawn.order);
        }
    }
    for (const Drawn& drawn : _drawn) {
        const bool isAbove = drawn.order > own && !IsRelated(*drawn.node, *control.node);
        if (isAbove && drawn.visible.Contains(middle) && !IsModalCover(*drawn.node, _screen) &&
            !IsInBubble(*drawn.node) && !IsInBanners(*drawn.node) &&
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
        } else if (!control.isReached) {
            const SceneNode* hit = EventSystem::Raycast(control.visible.GetCenter());
            faults.push_back(fmt::format("a tap on button {} reaches {}", Describe(*control.node),
                                         hit ? hit->GetPath() : "nothing"));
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

void ScreenRules::CheckLockedLooks(std::vector<std::string>& faults) const {
    for (const Control& control : _controls) {
        const auto* selectable = control.node->GetComponent<Selectable>();
        if (!selectable || selectable->IsInteractable()) {
            continue;
        }
        const Graphic* face = selectable->targetGraphic.Get();
        const auto* image = dynamic_cast<const Image*>(face);
        const bool looksLocked =
            face && (face->GetStateTint() != Color::White() || (image && image->greyscale));
        if (!looksLocked) {
            faults.push_back(
                fmt::format("button {} cannot be used but looks as if it could", Describe(*control.node)));
        }
    }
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
            return order < banner.order &&
                   AreaOf(banner.visible.Intersection(other)) > TOLERATED_OVERLAP * AreaOf(banner.visible);
        };
        // A window that fills the screen leaves it nowhere but over the edge of its frame, clear of its
        // title, its texts and its buttons.
        for (const Drawn& other : _drawn) {
            const bool isTitle = FindAncestorNamed(*other.node, "Heading") != nullptr;
            const bool isText = dynamic_cast<const Text*>(other.graphic) != nullptr;
            if ((isTitle || isText) && !IsInBanners(*other.node) && !other.isDimmed &&
                covers(other.visible, other.order)) {
                report(*other.node, isTitle ? "the window's title" : "the text");
            }
            if (IsBanner(*other.node) && covers(other.visible, other.order)) {
                report(*other.node, "the banner");
            }
        }
        for (const Control& control : _controls) {
            if (!IsInBanners(*control.node) && covers(control.visible, OrderOf(*control.node))) {
                report(*control.node, "the button");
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
                !IsRelated(*drawn.node, *text->node) && !IsModalCover(*drawn.node, _screen) &&
                !IsInBubble(*drawn.node) && !IsInBanners(*drawn.node) && !IsInBubble(*text->node)) {
                faults.push_back(
                    fmt::format("text {} lies under {}", Describe(*text->node), Describe(*drawn.node)));
                break;
            }
        }
    }
}

} // namespace tide
