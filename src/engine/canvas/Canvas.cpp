/*
 * Decides which canvases draw and in what order, gathers the graphics of each, and converts
 * between screen pixels and world points. Enabling and disabling keep a shared list, from which
 * the draw order is taken. Collecting walks down a canvas's tree with one item that groups fade
 * and masks clip, and stops at canvases that are not drawn as part of it. Roots and the components
 * of nodes are cached against the generation of the canvas elements, so a change to either must
 * raise it.
 */
#include "engine/canvas/Canvas.h"

#include "engine/base/RunLocal.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace tide {

namespace {

/// How far in front of a screen canvas its rays start, in reference pixels.
constexpr float SCREEN_RAY_DEPTH = 10'000;

/// A sweep of the cache drops the parts of nodes that are long gone.
constexpr std::size_t MOST_CACHED_NODES = 50'000;

RunLocal<std::vector<Canvas*>> enabledCanvases;

/// The canvas components of a node, which would otherwise be looked up by cast in every frame.
struct NodeParts {
    const CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    const RectMask* mask = nullptr;
    const Canvas* canvas = nullptr;

    /// False once one of them is destroyed, which takes it out of look-ups before its memory goes.
    [[nodiscard]] bool IsCurrent() const {
        const auto isGone = [](const Object* part) { return part && part->IsDestroyed(); };
        return !isGone(group) && !isGone(graphic) && !isGone(mask) && !isGone(canvas);
    }
};

/// True for as long as the generation of the canvas components holds.
struct PartsCache {
    // The count starts at zero, so this matches no generation in practice and the first look-up
    // starts afresh.
    std::uint64_t generation = ~std::uint64_t{0};
    std::unordered_map<const SceneNode*, NodeParts> parts;
};

RunLocal<PartsCache> partsCache;

// The result points into the cache, which a call for another node may clear, so finish with it
// before asking again. Nodes without canvas components are remembered too, and looked up again
// only after a clearing.
const NodeParts& GetParts(const SceneNode& node) {
    PartsCache& cache = *partsCache;
    if (cache.generation != CanvasElement::GetGeneration() || cache.parts.size() > MOST_CACHED_NODES) {
        cache.parts.clear();
        cache.generation = CanvasElement::GetGeneration();
    }
    const auto [entry, isNew] = cache.parts.try_emplace(&node);
    if (isNew || !entry->second.IsCurrent()) {
        entry->second = {node.GetComponent<CanvasGroup>(), node.GetComponent<Graphic>(),
                         node.GetComponent<RectMask>(), node.GetComponent<Canvas>()};
    }
    return entry->second;
}

// Under an inherited alpha of 0.5, a group at 0.8 gives 0.4, or 0.8 if it ignores fading. Raycasts
// once let through stay so further down, while a group's own greyscale wins over its keepsColour.
void ApplyGroup(const NodeParts& parts, CanvasItem& item) {
    if (parts.group && parts.group->IsEnabled()) {
        item.alpha = parts.group->ignoresFading ? parts.group->alpha : item.alpha * parts.group->alpha;
        item.blocksRaycasts = item.blocksRaycasts && parts.group->blocksRaycasts;
        item.isGrey = (item.isGrey && !parts.group->keepsColour) || parts.group->greyscale;
    }
}

void ApplyMask(const NodeParts& parts, CanvasItem& item) {
    if (parts.mask && parts.mask->IsEnabled()) {
        const Rect area = parts.mask->GetRectTransform().GetWorldRect();
        item.clip = item.clip ? item.clip->Intersection(area) : area;
    }
}

// True for a canvas that the walk from above must leave out: one that overrides the order has its
// own turn, and a disabled one hides everything below it.
bool DrawsItself(const SceneNode& node) {
    const Canvas* canvas = GetParts(node).canvas;
    return canvas && (canvas->overrideSorting || !canvas->IsEnabled());
}

// The item is taken by value, so what one child's groups and masks do to it never reaches its
// siblings.
void Collect(const SceneNode& node, CanvasItem item, std::vector<CanvasItem>& items) {
    const NodeParts& parts = GetParts(node);
    ApplyGroup(parts, item);
    item.graphic = parts.graphic;
    if (item.graphic && item.graphic->IsActiveAndEnabled()) {
        items.push_back(item);
    }
    // Comes after the node's own graphic is added, so a mask cuts its children but not the picture
    // beside it on the same node.
    if (node.GetChildCount() > 0) {
        ApplyMask(parts, item);
    }
    for (int index = 0; index < node.GetChildCount(); ++index) {
        if (const SceneNode& child = node.GetChild(index); child.IsActiveSelf() && !DrawsItself(child)) {
            Collect(child, item, items);
        }
    }
}

/// Of two canvases in the same space.
bool IsBehind(const Canvas* first, const Canvas* second) {
    if (first->sortingOrder != second->sortingOrder) {
        return first->sortingOrder < second->sortingOrder;
    }
    return first->GetNode().Precedes(second->GetNode());
}

} // namespace

std::vector<Canvas*> Canvas::GetDrawOrder() {
    std::vector<Canvas*> canvases = *enabledCanvases;
    std::erase_if(canvases,
                  [](const Canvas* canvas) { return !canvas->overrideSorting && !canvas->IsRoot(); });
    // World canvases go to the front of the list and `onScreen` is the rest. Each part is sorted
    // by itself, so no sorting order lifts a world canvas over a screen one.
    const auto onScreen = std::ranges::partition(canvases, std::not_fn(&Canvas::IsOnScreen));
    std::ranges::sort(canvases.begin(), onScreen.begin(), IsBehind);
    std::ranges::sort(onScreen, IsBehind);
    return canvases;
}

void Canvas::CollectItems(std::vector<CanvasItem>& items) const {
    // From the root down, as a group that keeps its colours undoes the grey of those above it only.
    std::vector<const SceneNode*> ancestors;
    for (const SceneNode* above = GetNode().GetParent(); above; above = above->GetParent()) {
        ancestors.push_back(above);
    }
    // Takes on the groups above but not their masks, so the clip starts out unset.
    CanvasItem inherited;
    for (auto above = ancestors.rbegin(); above != ancestors.rend(); ++above) {
        ApplyGroup(GetParts(**above), inherited);
    }
    Collect(GetNode(), inherited, items);
}

const Canvas& Canvas::GetRootCanvas() const {
    if (_rootGeneration != GetGeneration()) {
        // The search starts at the parent, so that a canvas does not find itself. Each outer
        // canvas caches its own root on the way up.
        const SceneNode* parent = GetNode().GetParent();
        const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        _root = outer ? &outer->GetRootCanvas() : this;
        _rootGeneration = GetGeneration();
    }
    return *_root;
}

// A screen of 2048 by 1536 has ratios of about 1.07 and 1.42; the smaller is used, so the
// reference area fits both ways. The floor of one pixel keeps the factor above zero for those who
// divide by it.
float Canvas::GetScaleFactor() {
    const Vec2 ratio = glm::max(Screen::GetSize(), Vec2(1)) / REFERENCE_SIZE;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    if (IsOnScreen()) {
        return Vec2(worldPoint) * GetScaleFactor() + Screen::GetSize() * 0.5f;
    }
    const Camera* camera = FindCamera();
    return camera ? Vec2(camera->WorldToScreenPoint(worldPoint)) : Vec2();
}

// For a screen canvas this undoes WorldToScreen: at 1920 by 1080, the pixel (1440, 540) gives a
// ray that starts at x 480, y 0.
std::optional<Ray> Canvas::ScreenToRay(Vec2 screenPoint) const {
    if (IsOnScreen()) {
        return Ray{{(screenPoint - Screen::GetSize() * 0.5f) / GetScaleFactor(), -SCREEN_RAY_DEPTH}};
    }
    const Camera* camera = FindCamera();
    return camera ? std::optional(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

void Canvas::OnEnable() {
    MarkStructureChanged();
    enabledCanvases->push_back(this);
    EventSystem::ListenToInput();
    Screen::OnResized().Add({this, &Canvas::FitScreen});
    FitScreen();
}

void Canvas::OnDisable() {
    MarkStructureChanged();
    std::erase(*enabledCanvases, this);
    Screen::OnResized().Remove({this, &Canvas::FitScreen});
}

// A nested canvas uses its root's camera; one set on itself is not looked at.
Camera* Canvas::FindCamera() const {
    Camera* own = GetRootCanvas().worldCamera.Get();
    return own ? own : Camera::GetMain();
}

// A screen of 2048 by 1536 makes the rectangle 1920 by 1440, and the camera's orthographic size,
// which is half the height, 720.
void Canvas::FitScreen() {
    if (!IsRoot() || !IsOnScreen()) {
        return;
    }
    const Vec2 size = Screen::GetSize() / GetScaleFactor();
    GetRectTransform().SetSize(size);
    if (worldCamera) {
        worldCamera->orthographicSize = size.y / 2;
    }
}

} // namespace tide
