#include "engine/canvas/Canvas.h"

#include "engine/base/RunLocal.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"

#include <algorithm>

namespace tide {

namespace {

/// How far in front of a screen canvas its rays start, in reference pixels.
constexpr float SCREEN_RAY_DEPTH = 10'000;

RunLocal<std::vector<Canvas*>> enabledCanvases;

void ApplyGroup(const SceneNode& node, CanvasItem& item) {
    if (const auto* group = node.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        item.alpha *= group->alpha;
        item.blocksRaycasts = item.blocksRaycasts && group->blocksRaycasts;
    }
}

void ApplyMask(const SceneNode& node, CanvasItem& item) {
    if (const auto* mask = node.GetComponent<RectMask>(); mask && mask->IsEnabled()) {
        const Rect area = mask->GetRectTransform().GetWorldRect();
        item.clip = item.clip ? item.clip->Intersection(area) : area;
    }
}

bool DrawsItself(const SceneNode& node) {
    const auto* canvas = node.GetComponent<Canvas>();
    return canvas && (canvas->overrideSorting || !canvas->IsEnabled());
}

void Collect(const SceneNode& node, CanvasItem item, std::vector<CanvasItem>& items) {
    ApplyGroup(node, item);
    item.graphic = node.GetComponent<Graphic>();
    if (item.graphic && item.graphic->IsActiveAndEnabled()) {
        items.push_back(item);
    }
    if (node.GetChildCount() > 0) {
        ApplyMask(node, item);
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
    const auto onScreen = std::ranges::partition(canvases, std::not_fn(&Canvas::IsOnScreen));
    std::ranges::sort(canvases.begin(), onScreen.begin(), IsBehind);
    std::ranges::sort(onScreen, IsBehind);
    return canvases;
}

void Canvas::CollectItems(std::vector<CanvasItem>& items) const {
    CanvasItem inherited;
    for (const SceneNode* above = GetNode().GetParent(); above; above = above->GetParent()) {
        ApplyGroup(*above, inherited);
    }
    Collect(GetNode(), inherited, items);
}

const Canvas& Canvas::GetRootCanvas() const {
    const SceneNode* parent = GetNode().GetParent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->GetRootCanvas() : *this;
}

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

std::optional<Ray> Canvas::ScreenToRay(Vec2 screenPoint) const {
    if (IsOnScreen()) {
        return Ray{{(screenPoint - Screen::GetSize() * 0.5f) / GetScaleFactor(), -SCREEN_RAY_DEPTH}};
    }
    const Camera* camera = FindCamera();
    return camera ? std::optional(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

void Canvas::OnEnable() {
    enabledCanvases->push_back(this);
    EventSystem::ListenToInput();
    Screen::OnResized().Add({this, &Canvas::FitScreen});
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(*enabledCanvases, this);
    Screen::OnResized().Remove({this, &Canvas::FitScreen});
}

Camera* Canvas::FindCamera() const {
    Camera* own = GetRootCanvas().worldCamera.Get();
    return own ? own : Camera::GetMain();
}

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
