#include "game/ui/billboards/ClearOfHud.h"

#include "engine/base/Geometry.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/ui/GUIManager.h"
#include "game/ui/billboards/ClearOfHero.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/hud/feeds/WarningMessageText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tide {

namespace {

// Shares of the screen, from its bottom left. A marker rises from its node, hence the lower top.
constexpr Vec2 CLEAR_FROM{0.08f, 0.12f};
constexpr Vec2 CLEAR_TO{0.9f, 0.85f};
constexpr float FADE_WIDTH = 0.03f;
constexpr float LEAST_SHOWN_ALPHA = 0.05f;
/// A graphic that covers more of the screen is a backdrop or the stick's area, which markers stand on.
constexpr float LARGEST_PART_SHARE = 0.25f;

/// Part of a window's or a popup's frame: its board, its title or its close.
bool IsInFrame(const SceneNode& node) {
    for (const SceneNode* at = &node; at; at = at->GetParent()) {
        if (at->GetName() == "Frame") {
            return true;
        }
    }
    return false;
}

/// What the HUD shows once the frame has settled; read once a frame for all markers.
const std::vector<Rect>& FindHudParts() {
    static std::vector<Rect> parts;
    static std::int64_t frame = -1;
    if (frame != Time::GetFrameCount()) {
        frame = Time::GetFrameCount();
        parts = ClearOfHud::ListHudParts();
    }
    return parts;
}

} // namespace

/// What the HUD, the warning line, the building widget, the panels beside it and the frames of the windows
/// and popups show.
std::vector<Rect> ClearOfHud::ListHudParts() {
    std::vector<Rect> parts;
    const GUIManager* gui = GUIManager::GetInstance();
    const CanvasGroup* hud = gui ? gui->hudGroup.Get() : nullptr;
    const SceneNode* panels = gui ? gui->panelsGroup.Get() : nullptr;
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    // The warning line stands over the world wherever it found room, and is read over whatever it covers.
    const auto* warning = Scenes::FindComponent<WarningMessageText>();
    const SceneNode* line = warning && warning->background ? &warning->background->GetNode() : nullptr;
    // The widget's buttons take taps from the moment they are drawn at all.
    const auto isHeld = [&](const SceneNode& node, float alpha) {
        return (hud && hud->alpha >= LEAST_SHOWN_ALPHA && alpha >= LEAST_SHOWN_ALPHA &&
                node.IsWithin(hud->GetNode())) ||
               (line && alpha >= LEAST_SHOWN_ALPHA && node.IsWithin(*line)) ||
               (widget && alpha > 0 && node.IsWithin(widget->GetNode())) ||
               (panels && alpha >= LEAST_SHOWN_ALPHA && node.IsWithin(*panels));
    };
    // A window's or a popup's frame, which the marker would peek from behind, however large it is.
    const auto isFrame = [&](const SceneNode& node, float alpha) {
        const bool isInWindow = (gui && gui->windowsGroup && node.IsWithin(*gui->windowsGroup)) ||
                                (gui && gui->popupsGroup && node.IsWithin(*gui->popupsGroup));
        return isInWindow && alpha >= LEAST_SHOWN_ALPHA && IsInFrame(node);
    };
    const Rect screen{{}, Screen::GetSize()};
    std::vector<CanvasItem> items;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        if (canvas->IsOnScreen()) {
            canvas->CollectItems(items);
        }
    }
    for (const CanvasItem& item : items) {
        const SceneNode& node = item.graphic->GetNode();
        const auto* rect = node.GetComponent<RectTransform>();
        const float alpha = item.alpha * item.graphic->GetDrawnColor().a;
        if (!rect) {
            continue;
        }
        const Rect shown = rect->GetScreenRect().Intersection(screen);
        const bool isPart = isHeld(node, alpha) && shown.GetArea() <= LARGEST_PART_SHARE * screen.GetArea();
        if (shown.GetArea() > 0 && (isPart || isFrame(node, alpha))) {
            parts.push_back(shown);
        }
    }
    return parts;
}

void ClearOfHud::OnCreate() {
    _group = GetComponent<CanvasGroup>();
}

void ClearOfHud::OnEnable() {
    Engine::AddToPhase(FramePhase::EndOfFrame, {this, &ClearOfHud::Settle});
}

void ClearOfHud::OnDisable() {
    Engine::RemoveFromPhase(FramePhase::EndOfFrame, {this, &ClearOfHud::Settle});
}

void ClearOfHud::Settle() {
    // While the hero is dying the HUD is grey and locked; its marks in the world are not shown at all.
    // Gone at once, so that no frame shows it on a button or lets it take the button's tap; back by a fade.
    _hudAlpha = GUIManager::IsPlayerDying() || IsOnHud()
                    ? 0.0f
                    : std::min(1.0f, _hudAlpha + Time::GetDelta() / FADE_SECONDS);
    const float alpha = std::min(FindEdgeAlpha(), _hudAlpha);
    // As drawn, with the fade of a marker that gives way to the hero as well.
    const ClearOfHero* clearance = FindClearance();
    _group->blocksRaycasts = alpha * (clearance ? clearance->GetAlpha() : 1) >= LEAST_TAPPED_ALPHA;
    // Between a ghost and half drawn it would look alive and take no tap.
    _group->alpha = _group->blocksRaycasts ? alpha : alpha * GHOST_ALPHA / LEAST_TAPPED_ALPHA;
}

const ClearOfHero* ClearOfHud::FindClearance() const {
    for (int index = 0; index < GetNode().GetChildCount(); ++index) {
        if (const auto* clearance = GetNode().GetChild(index).GetComponent<ClearOfHero>()) {
            return clearance;
        }
    }
    return nullptr;
}

float ClearOfHud::FindEdgeAlpha() const {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera) {
        return 1;
    }
    // Where the marker is shown: one that steps off the HUD has moved from its node to where the edges leave
    // it whole. (One that steps aside from the hero is judged where it stands, as its thing is.)
    const ClearOfHero* clearance = FindClearance();
    const Vec2 step = clearance && clearance->stepsOffHud ? clearance->GetStep() : Vec2{};
    const Vec2 place = Vec2{camera->WorldToViewportPoint(GetNode().GetPosition())} + step / Screen::GetSize();
    const Vec2 room = glm::min(place - CLEAR_FROM, CLEAR_TO - place);
    return std::clamp(std::min(room.x, room.y) / FADE_WIDTH, 0.0f, 1.0f);
}

Rect ClearOfHud::GetClearArea() {
    const Vec2 size = Screen::GetSize();
    return Rect::FromCorners((CLEAR_FROM + FADE_WIDTH) * size, (CLEAR_TO - FADE_WIDTH) * size);
}

bool ClearOfHud::IsOnHud() const {
    const Rect shown = GetShownRect();
    const Vec2 room(ROOM * Canvas::GetScaleFactor());
    const Rect kept{shown.position - room, shown.size + 2.0f * room};
    return !shown.IsEmpty() &&
           std::ranges::any_of(FindHudParts(), [&](const Rect& part) { return part.Overlaps(kept); });
}

Rect ClearOfHud::GetShownRect() const {
    std::optional<Rect> around;
    const auto add = [&around](SceneNode& node) {
        const Rect rect = node.IsActiveInHierarchy() ? RectTransform::Of(node).GetScreenRect() : Rect{};
        if (!rect.IsEmpty()) {
            around = around ? Rect::FromCorners(glm::min(around->GetMin(), rect.GetMin()),
                                                glm::max(around->GetMax(), rect.GetMax()))
                            : rect;
        }
    };
    for (int index = 0; index < GetNode().GetChildCount(); ++index) {
        SceneNode& layer = GetNode().GetChild(index);
        for (int part = 0; part < layer.GetChildCount(); ++part) {
            add(layer.GetChild(part));
        }
    }
    return around.value_or(Rect{});
}

} // namespace tide
