#include "game/ui/billboards/ClearOfHero.h"

#include "engine/base/Geometry.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/ui/billboards/ClearOfHud.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/world/containers/DeathBagBeh.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace tide {

void ClearOfHero::OnCreate() {
    _group = GetComponent<CanvasGroup>();
    _rest = GetNode().GetLocalPosition();
}

void ClearOfHero::OnEnable() {
    _enabled.push_back(this);
    Engine::AddToPhase(FramePhase::Layout, {this, &ClearOfHero::Settle});
}

void ClearOfHero::OnDisable() {
    std::erase(_enabled, this);
    Engine::RemoveFromPhase(FramePhase::Layout, {this, &ClearOfHero::Settle});
    _step = {};
    GetNode().SetLocalPosition(_rest);
}

void ClearOfHero::Settle() {
    const Ref<Camera> camera = Camera::GetMain();
    GetNode().SetLocalPosition(_rest);
    const Rect rest = GetShownRect();
    const std::vector<Rect> hidden = camera && !rest.IsEmpty() ? FindHidden(*camera) : std::vector<Rect>{};
    const std::vector<Rect> hud = !rest.IsEmpty() ? FindHudParts() : std::vector<Rect>{};
    const std::optional<Rect> own =
        camera && marked && !hidden.empty() ? FindTopOnScreen(*camera, *marked) : std::nullopt;
    const std::optional<Vec2> step = FindStep(rest, hidden, hud, FindOtherMarkers(), own);
    const Vec2 pixelsPerUnit = rest.IsEmpty() ? Vec2{} : FindPixelsPerUnit(rest);
    const bool isClear = step && (*step == Vec2{} || (pixelsPerUnit.x != 0 && pixelsPerUnit.y != 0));
    _step = isClear ? *step : Vec2{};
    StandAside(_step, pixelsPerUnit);
    // A ghost cannot be told from a control out of use, so it takes no tap.
    const float target = isClear ? 1.0f : GHOST_ALPHA;
    const float fade = Time::GetDelta() / FADE_SECONDS;
    _group->alpha = std::clamp(target, _group->alpha - fade, _group->alpha + fade);
    _group->blocksRaycasts = isClear;
}

float ClearOfHero::GetAlpha() const {
    return _group ? _group->alpha : 1;
}

std::vector<Rect> ClearOfHero::FindHidden(const Camera& camera) const {
    // Drawn over the world, the marker hides them as much where it stands beyond them as before them, as the
    // mark of the piece just past the hero's feet lies over his figure.
    std::vector<Rect> hidden;
    if (const std::optional<Rect> hero = FindHeroOnScreen(camera)) {
        hidden.push_back(*hero);
    }
    if (const DeathBagBeh* bag = DeathBagBeh::FindCurrent()) {
        if (const std::optional<Rect> drawn = FindDrawnOnScreen(camera, bag->GetNode())) {
            hidden.push_back(*drawn);
        }
    }
    return hidden;
}

std::vector<Rect> ClearOfHero::FindHudParts() const {
    if (!stepsOffHud) {
        return {};
    }
    // Read once a frame for all markers, as the view has moved for it.
    static std::vector<Rect> parts;
    static std::int64_t frame = -1;
    if (frame != Time::GetFrameCount()) {
        frame = Time::GetFrameCount();
        parts = ClearOfHud::ListHudParts();
        // A lesson's card, over which a marker would take the card's taps.
        for (const TutorialPopup* lesson : Scenes::FindComponents<TutorialPopup>()) {
            if (lesson->contentTransform) {
                parts.push_back(lesson->contentTransform->GetScreenRect());
            }
        }
        const Vec2 room(ClearOfHud::ROOM * Canvas::GetScaleFactor());
        for (Rect& part : parts) {
            part = Rect{part.position - room, part.size + 2.0f * room};
        }
    }
    return parts;
}

std::vector<Rect> ClearOfHero::FindOtherMarkers() const {
    std::vector<Rect> others;
    for (const ClearOfHero* other : _enabled) {
        if (const Rect shown = other != this ? other->GetShownRect() : Rect{}; !shown.IsEmpty()) {
            others.push_back(shown);
        }
    }
    return others;
}

std::optional<Vec2> ClearOfHero::FindStep(const Rect& rest, const std::vector<Rect>& hidden,
                                          const std::vector<Rect>& hud, const std::vector<Rect>& others,
                                          const std::optional<Rect>& own) const {
    // Stepped off the HUD, it stands where it is shown whole, clear of the screen's edges.
    const Rect clearArea = ClearOfHud::GetClearArea();
    const auto isClear = [&](Vec2 step) {
        const Rect moved{rest.position + step, rest.size};
        const auto meets = [&moved](const Rect& one) { return one.Overlaps(moved); };
        const bool isOnScreen =
            !stepsOffHud || step == Vec2{} || clearArea.Contains(Vec2{moved.GetCenter().x, moved.GetMin().y});
        return Length(step) <= REACH * rest.size.x && isOnScreen && std::ranges::none_of(hidden, meets) &&
               std::ranges::none_of(hud, meets) && (step == Vec2{} || std::ranges::none_of(others, meets));
    };
    if (isClear({})) {
        return Vec2{};
    }
    // Just over each, beyond either side of it, or just under it: where it stays over what it marks, or
    // nearest that, first, then the way it stands aside now, then up, as a mark over a piece that he stands
    // on rises over his head, then the nearer side, and under him last.
    std::vector<Vec2> steps;
    for (const Rect& one : hidden) {
        steps.emplace_back(0, one.GetMax().y + GAP - rest.GetMin().y);
        steps.emplace_back(one.GetMax().x + GAP - rest.GetMin().x, 0);
        steps.emplace_back(one.GetMin().x - GAP - rest.GetMax().x, 0);
        steps.emplace_back(0, one.GetMin().y - GAP - rest.GetMax().y);
    }
    // Below what the HUD shows over it, or just in from the top edge, toward the thing marked.
    if (!hud.empty() && rest.GetMin().y >= clearArea.GetMax().y) {
        steps.emplace_back(0, clearArea.GetMax().y - 1 - rest.GetMin().y);
    }
    for (const Rect& part : hud) {
        if (part.GetMax().y > rest.GetMin().y) {
            steps.emplace_back(0, part.GetMin().y - GAP - rest.GetMax().y);
        }
    }
    const auto offOwn = [&](Vec2 step) {
        const Vec2 middle = rest.GetCenter() + step;
        return own ? Length(glm::max(glm::max(own->GetMin() - middle, middle - own->GetMax()), Vec2(0)))
                   : 0.0f;
    };
    const auto rank = [&](Vec2 step) {
        return std::tuple(offOwn(step), glm::dot(_step, step) <= 0, step.x != 0, step.y < 0, Length(step));
    };
    std::ranges::sort(steps, {}, rank);
    const auto clear = std::ranges::find_if(steps, isClear);
    return clear == steps.end() ? std::nullopt : std::optional(*clear);
}

Vec2 ClearOfHero::FindPixelsPerUnit(const Rect& rest) {
    GetNode().SetLocalPosition(_rest + Vec3(1, 0, 0));
    const float across = GetShownRect().GetMin().x - rest.GetMin().x;
    GetNode().SetLocalPosition(_rest + Vec3(0, 1, 0));
    const float up = GetShownRect().GetMin().y - rest.GetMin().y;
    GetNode().SetLocalPosition(_rest);
    return {across, up};
}

void ClearOfHero::StandAside(Vec2 pixels, Vec2 pixelsPerUnit) {
    GetNode().SetLocalPosition(pixels == Vec2{} ? _rest : _rest + Vec3(pixels / pixelsPerUnit, 0));
}

Rect ClearOfHero::GetShownRect() const {
    std::optional<Rect> around;
    for (int index = 0; index < GetNode().GetChildCount(); ++index) {
        SceneNode& child = GetNode().GetChild(index);
        const Rect rect = child.IsActiveInHierarchy() ? RectTransform::Of(child).GetScreenRect() : Rect{};
        if (!rect.IsEmpty()) {
            around = around ? Rect::FromCorners(glm::min(around->GetMin(), rect.GetMin()),
                                                glm::max(around->GetMax(), rect.GetMax()))
                            : rect;
        }
    }
    return around.value_or(Rect{});
}

} // namespace tide
