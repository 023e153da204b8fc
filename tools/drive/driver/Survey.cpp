/*
 * Reads from the canvases and the scene what a player could see and touch. `ListShown` walks the
 * canvases in draw order and hands each graphic to `UiLister`, which turns graphics into controls,
 * their labels and loose texts; `ListUi` then casts a ray for each item to tell whether a tap
 * would reach it. The searches by text, class and path build on these lists and on a walk through
 * the active nodes. Inside, rectangles are in the engine's pixels, and `FlipY` turns them over on
 * the way out.
 */
#include "drive/driver/Survey.h"

#include "engine/base/EnumNames.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/ui/GUIManager.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

constexpr float LEAST_VISIBLE_ALPHA = 0.02f;

/// A control that covers more of the screen is a backdrop or a list, and the texts on it are not its labels.
constexpr float LARGEST_LABELLED_SHARE = 0.25f;

Rect GetWholeScreen() {
    return {{}, Screen::GetSize()};
}

/// In the engine's pixels.
Rect GetVisibleRect(const SceneNode& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    return rect ? rect->GetScreenRect().Intersection(GetWholeScreen()) : Rect{};
}

/// The nodes that would take a click, a press and a drag that begin on `node`.
std::array<SceneNode*, 3> FindHandlers(SceneNode* node) {
    return {EventSystem::FindHandler<IPointerClickHandler>(node),
            EventSystem::FindHandler<IPointerDownHandler>(node),
            EventSystem::FindHandler<IDragHandler>(node)};
}

// Climbs from the node to the first ancestor that handles any of the three gestures. For a
// clickable row in a list that drags, that is the row, not the list. Where nothing handles them,
// the climb runs past the root and gives null.
SceneNode* FindNearestControl(SceneNode* node) {
    const auto handlers = FindHandlers(node);
    while (node && std::ranges::count(handlers, node) == 0) {
        node = node->GetParent();
    }
    return node;
}

bool TakesLabels(const SceneNode& control) {
    // The share is taken per axis and multiplied: half the width by 0.4 of the height is 0.2,
    // which takes labels, while half by 0.6 is 0.3, which does not. A control that only drags
    // takes none.
    const Vec2 share = GetVisibleRect(control).size / Screen::GetSize();
    const bool isTapped =
        control.GetComponent<IPointerClickHandler>() || control.GetComponent<IPointerDownHandler>();
    return isTapped && share.x * share.y <= LARGEST_LABELLED_SHARE;
}

/// Gathers the texts and controls of the canvases, graphic by graphic.
class UiLister {
public:
    void Add(const Canvas& canvas, const CanvasItem& shown) {
        SceneNode& node = shown.graphic->GetNode();
        const Rect clip = shown.clip ? Rect::FromCorners(canvas.WorldToScreen({shown.clip->GetMin(), 0}),
                                                         canvas.WorldToScreen({shown.clip->GetMax(), 0}))
                                     : GetWholeScreen();
        // Must be set before `GetShownRect` and `Append` are used for this graphic, as both cut by
        // it.
        _clip = canvas.IsOnScreen() ? clip : GetWholeScreen();
        if (shown.alpha < LEAST_VISIBLE_ALPHA || GetShownRect(node).IsEmpty()) {
            return;
        }
        SceneNode* control = FindNearestControl(&node);
        // A control is listed when its first visible graphic comes up, and before its text is
        // handled, so that `AddText` can find it. Its later graphics do not list it again.
        if (control && !FindItem(*control)) {
            Append(*control, {}, control);
        }
        if (const auto* text = dynamic_cast<const Text*>(shown.graphic)) {
            AddText(*text, control && TakesLabels(*control) ? control : nullptr);
        }
    }

    std::vector<UiItem> items;

private:
    void AddText(const Text& text, SceneNode* control) {
        std::string words = text.GetPlainText();
        if (words.empty() || text.GetDrawnColor().a < LEAST_VISIBLE_ALPHA) {
            return;
        }
        // The first label goes into the control's item, and further ones become items of their own
        // that point to the control: a button with "Buy" and "50" is listed as "Buy", followed by
        // a text "50". A text whose control takes no labels is looked up by its own node, which
        // may itself be a listed control.
        UiItem* labelled = FindItem(control ? *control : text.GetNode());
        if (labelled && labelled->text.empty()) {
            labelled->text = std::move(words);
        } else {
            Append(text.GetNode(), std::move(words), control);
        }
    }

    void Append(SceneNode& node, std::string text, SceneNode* control) {
        const Rect rect = GetShownRect(node);
        // A control can be out of sight while a graphic on it is not. It is then left out, and its
        // label is listed as an item of its own.
        if (!rect.IsEmpty()) {
            // The engine's y grows upwards, so the top left corner is the least x with the
            // greatest y.
            const Vec2 topLeft = FlipY({rect.GetMin().x, rect.GetMax().y});
            items.push_back({node, std::move(text), {topLeft, rect.size}, false, control});
        }
    }

    UiItem* FindItem(const SceneNode& node) {
        const auto found =
            std::ranges::find_if(items, [&](const UiItem& item) { return item.node == &node; });
        return found == items.end() ? nullptr : &*found;
    }

    [[nodiscard]] Rect GetShownRect(const SceneNode& node) const {
        return GetVisibleRect(node).Intersection(_clip);
    }

    Rect _clip;
};

template <class Test> void CollectActive(SceneNode& node, const Test& test, std::vector<SceneNode*>& found) {
    // An inactive node hides everything below it, so the walk stops here. A parent is found before
    // its children.
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    if (test(node)) {
        found.push_back(&node);
    }
    for (SceneNode* child : node.GetChildren()) {
        CollectActive(*child, test, found);
    }
}

template <class Test> std::vector<SceneNode*> FindActiveNodes(const Test& test) {
    std::vector<SceneNode*> found;
    for (SceneNode* root : Scenes::GetAllRoots()) {
        CollectActive(*root, test, found);
    }
    return found;
}

std::optional<Vec2> FindMiddleOnCanvas(const SceneNode& node) {
    // The listed rectangle is preferred because it is cut by masks. A node that is no item, such
    // as a plain container, falls back to its own rectangle, cut only by the screen.
    for (const UiItem& item : ListShown()) {
        if (item.node == &node) {
            return item.rect.GetCenter();
        }
    }
    const Rect rect = GetVisibleRect(node);
    return rect.IsEmpty() ? std::nullopt : std::optional(FlipY(rect.GetCenter()));
}

std::optional<Vec2> FindMiddleInWorld(const SceneNode& node) {
    const Camera* camera = Camera::GetMain();
    if (!camera) {
        return std::nullopt;
    }
    const auto* collider = node.GetComponent<Collider>();
    // The middle of the collider is what a touch would hit, and a node's position may lie at its
    // edge or outside it.
    const Vec3 point =
        camera->WorldToScreenPoint(collider ? collider->GetBounds().center : node.GetPosition());
    // A point behind the camera can also project into the screen's rectangle, so its depth is
    // tested too.
    const bool isSeen = point.z > 0 && GetWholeScreen().Contains(Vec2(point));
    return isSeen ? std::optional(FlipY(Vec2(point))) : std::nullopt;
}

} // namespace

std::vector<UiItem> ListUi() {
    std::vector<UiItem> items = ListShown();
    for (UiItem& item : items) {
        item.isButton = IsInReach(item);
    }
    return items;
}

bool IsInReach(const UiItem& item) {
    return item.control &&
           item.control == FindNearestControl(EventSystem::Raycast(FlipY(item.rect.GetCenter())));
}

std::vector<UiItem> ListShown() {
    UiLister lister;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        std::vector<CanvasItem> graphics;
        canvas->CollectItems(graphics);
        for (const CanvasItem& graphic : graphics) {
            lister.Add(*canvas, graphic);
        }
    }
    // A member of a local object is not moved on return by itself; without `std::move` the list
    // would be copied.
    return std::move(lister.items);
}

std::optional<UiItem> FindText(std::string_view text) {
    // An exact match outranks a button: for "Play", a plain text "Play" beats a button "Play
    // again". Between equals, `>=` below lets the later one win, which is drawn further in front.
    const auto rank = [text](const UiItem& item) { return std::pair(item.text == text, item.isButton); };
    std::optional<UiItem> best;
    for (const UiItem& item : ListUi()) {
        if (item.text.find(text) != std::string::npos && (!best || rank(item) >= rank(*best))) {
            best = item;
        }
    }
    return best;
}

std::vector<SceneNode*> FindNodesWith(std::string_view className) {
    return FindActiveNodes([className](const SceneNode& node) {
        return std::ranges::count(node.GetComponents<Component>(), className, &Object::GetClassName) > 0;
    });
}

std::vector<SceneNode*> FindNodesAt(std::string_view pathSuffix) {
    // The slash in front makes the first name match whole: "Hud/Bag" finds "Game/Hud/Bag" but not
    // "Game/OldHud/Bag".
    const std::string suffix = "/" + std::string(pathSuffix);
    return FindActiveNodes([&](const SceneNode& node) {
        // The node's own name is compared first, which spares building the path of nearly every
        // node in the scene.
        return suffix.ends_with(node.GetName()) && ("/" + node.GetPath()).ends_with(suffix);
    });
}

std::optional<Vec2> FindMiddle(const SceneNode& node) {
    if (!node.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    return node.GetComponent<RectTransform>() ? FindMiddleOnCanvas(node) : FindMiddleInWorld(node);
}

std::optional<Vec2> FindMiddleAt(std::string_view pathSuffix) {
    for (const SceneNode* node : FindNodesAt(pathSuffix)) {
        if (const auto middle = FindMiddle(*node)) {
            return middle;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ListOpenWindows() {
    std::vector<std::string> names;
    // Without a manager there are no windows to ask, and the list is empty.
    if (const GUIManager* manager = GUIManager::GetInstance()) {
        for (const WinBase* window : manager->GetNode().GetComponentsInChildren<WinBase>()) {
            if (!window->IsClosed()) {
                names.emplace_back(EnumName(window->GetWindowType()));
            }
        }
    }
    return names;
}

Vec2 FlipY(Vec2 point) {
    // Its own inverse: on a screen 720 high, 100 becomes 620 and 620 becomes 100. It goes by the
    // present height, so a point must be flipped back before the screen changes size.
    return {point.x, Screen::GetSize().y - point.y};
}

} // namespace tide
