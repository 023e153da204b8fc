#include "game/player/camera/HudFraming.h"

#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/hud/HudCover.h"

#include <algorithm>
#include <optional>

namespace tide {

namespace {

/// The hero matters most: what he fights may be given up for him.
constexpr float HERO_WEIGHT = 3;
/// Units between the hero and a creature's figure within which it is one he fights, or soon will.
constexpr float FIGHT_REACH = 4;
/// Of the screen's height, how far the picture may be moved either way: the hero stays well within the view.
constexpr float REACH = 0.25f;
/// Of the screen's height, how near the covers what is framed may come.
constexpr float COVER_MARGIN = 0.01f;
/// What a shift as long as the screen is high costs against a thing wholly hidden: enough to choose the
/// shortest of the shifts that hide alike, too little to give up any of a thing for a shorter one.
constexpr float SHIFT_COST = 0.02f;
/// The same against a change of the shift from the last frame's, so that the view does not swing between
/// two ways of framing that serve alike; less than the shift's own cost, so that the view comes back to the
/// target once there is nothing to frame.
constexpr float CHANGE_COST = 0.01f;
/// A shift found from another that still leaves something hidden may leave less hidden.
constexpr int ROUNDS = 3;

/// The share of the thing, moved, that lies under the covers or beyond the screen, as much as it matters.
float CostOf(const FramedThing& thing, Vec2 shift, const std::vector<Rect>& covers, const Rect& screen) {
    const Rect drawn = thing.drawn.Moved(shift);
    float hidden = drawn.GetArea() - drawn.Intersection(screen).GetArea();
    for (const Rect& cover : covers) {
        hidden += drawn.Intersection(cover).GetArea();
    }
    return thing.weight * hidden / std::max(drawn.GetArea(), 1.0f);
}

float CostOf(const std::vector<FramedThing>& things, Vec2 shift, Vec2 last, const std::vector<Rect>& covers,
             const Rect& screen) {
    float cost = (SHIFT_COST * Length(shift) + CHANGE_COST * Length(shift - last)) / screen.size.y;
    for (const FramedThing& thing : things) {
        cost += CostOf(thing, shift, covers, screen);
    }
    return cost;
}

/// The shifts, across and up, that bring each thing moved by `from` just off each cover and the screen's edge
/// it lies on.
std::pair<std::vector<float>, std::vector<float>> ListEscapes(const std::vector<FramedThing>& things,
                                                              Vec2 from, const std::vector<Rect>& covers,
                                                              const Rect& screen) {
    std::vector<float> across{from.x};
    std::vector<float> up{from.y};
    for (const FramedThing& thing : things) {
        const Rect drawn = thing.drawn.Moved(from);
        for (const Rect& cover : covers) {
            if (drawn.Overlaps(cover)) {
                across.insert(across.end(), {cover.GetMax().x - thing.drawn.GetMin().x,
                                             cover.GetMin().x - thing.drawn.GetMax().x});
                up.insert(up.end(), {cover.GetMax().y - thing.drawn.GetMin().y,
                                     cover.GetMin().y - thing.drawn.GetMax().y});
            }
        }
        if (!screen.Encloses(drawn)) {
            across.insert(across.end(), {screen.GetMin().x - thing.drawn.GetMin().x,
                                         screen.GetMax().x - thing.drawn.GetMax().x});
            up.insert(up.end(), {screen.GetMin().y - thing.drawn.GetMin().y,
                                 screen.GetMax().y - thing.drawn.GetMax().y});
        }
    }
    return {across, up};
}

/// Round every corner of the boxes of the meshes under the node, as a figure that rears or swings may fill
/// them. None when any is behind the camera.
std::optional<Rect> FindCornersOnScreen(const Camera& camera, const SceneNode& node) {
    std::optional<Rect> drawn;
    for (const MeshRenderer* mesh : node.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds box = mesh->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
            const Vec3 point = camera.WorldToScreenPoint(box.GetMin() + box.size * share);
            if (point.z <= 0) {
                return std::nullopt;
            }
            const Vec2 seen(point);
            drawn = drawn
                        ? Rect::FromCorners(glm::min(drawn->GetMin(), seen), glm::max(drawn->GetMax(), seen))
                        : Rect{seen, {}};
        }
    }
    return drawn;
}

} // namespace

Vec2 FindFramingShift(const std::vector<FramedThing>& things, const std::vector<Rect>& covers,
                      const Rect& screen, Vec2 reach, Vec2 last) {
    Vec2 best{0};
    float least = CostOf(things, best, last, covers, screen);
    for (int round = 0; round < ROUNDS; ++round) {
        const Vec2 from = best;
        auto [across, up] = ListEscapes(things, from, covers, screen);
        across.push_back(last.x);
        up.push_back(last.y);
        for (const float x : across) {
            for (const float y : up) {
                // An escape too far for the reach goes as far as it may.
                const Vec2 shift = glm::clamp(Vec2(x, y), -reach, reach);
                if (const float cost = CostOf(things, shift, last, covers, screen); cost < least) {
                    least = cost;
                    best = shift;
                }
            }
        }
        if (best == from) {
            break;
        }
    }
    return best;
}

void HudFraming::Construct(Container& container) {
    container.Resolve<CameraFollow>().SetFraming(
        [self = Ref(this)](const SceneNode& target, Vec3 lookPoint, Vec3 offset) {
            return self ? self->Frame(target, lookPoint, offset) : Vec3(0);
        });
}

Vec3 HudFraming::Frame(const SceneNode& target, Vec3 lookPoint, Vec3 offset) {
    const Camera* camera = GetComponent<Camera>();
    std::vector<Rect> covers = camera && IsActiveAndEnabled() ? HudCover::ListAreas() : std::vector<Rect>{};
    if (covers.empty()) {
        _lastShift = Vec2(0);
        return Vec3(0);
    }
    const Rect screen{{}, Screen::GetSize()};
    const float margin = COVER_MARGIN * screen.size.y;
    for (Rect& cover : covers) {
        cover = {cover.position - margin, cover.size + 2 * margin};
    }
    // Looking at the look point, the camera stands that far from where it stands now.
    const Vec3 move = lookPoint + offset - GetNode().GetPosition();
    const Vec2 shift = FindFramingShift(ListKept(*camera, target, move), covers, screen,
                                        Vec2(REACH * screen.size.y), _lastShift);
    _lastShift = shift;
    if (shift == Vec2(0)) {
        return Vec3(0);
    }
    // The picture moves one way as the camera moves the other. On the slanted view a move of the camera
    // carries what is near further across the screen than what is far, so the move is the one that carries
    // the look point itself by the shift: the camera stands off by as much as from where the look point is
    // drawn to the point of its height that is drawn the shift away.
    const Vec3 seen = lookPoint - move;
    const Vec2 middle(camera->WorldToScreenPoint(seen));
    const Ray ray = camera->ScreenPointToRay(middle + shift);
    const std::optional<float> along = Plane{axis::UP, seen}.Raycast(ray);
    return along ? seen - ray.GetPoint(*along) : Vec3(0);
}

std::vector<FramedThing> HudFraming::ListKept(const Camera& camera, const SceneNode& target,
                                              Vec3 move) const {
    std::vector<FramedThing> kept;
    // Drawn as the camera moved by `move` draws it: as the camera now draws what stands that much the other
    // way.
    const auto keep = [&](const std::optional<Rect>& drawn, Vec3 at, float weight) {
        if (drawn) {
            const Vec2 moved =
                Vec2(camera.WorldToScreenPoint(at - move)) - Vec2(camera.WorldToScreenPoint(at));
            kept.push_back({{drawn->position + moved, drawn->size}, weight});
        }
    };
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (hero) {
        keep(FindHeroOnScreen(camera), hero->GetPosition(), HERO_WEIGHT);
    }
    if (&target != hero) {
        keep(FindCornersOnScreen(camera, target), target.GetPosition(), 1);
    }
    for (const SceneNode* foe : ListFoes(hero)) {
        keep(FindCornersOnScreen(camera, *foe), foe->GetPosition(), 1);
    }
    return kept;
}

std::vector<const SceneNode*> HudFraming::ListFoes(const SceneNode* hero) const {
    std::vector<Ref<EnemyLogic>> foes = FocusTargetManager::ListAttackers();
    // On the deck, the sharks that circle him are no fight of his until they bite.
    const auto* focus = GetComponentInChildren<FocusTargetManager>();
    const bool looksAround = hero && !(focus && focus->IsHeroOnDeck());
    for (EnemyLogic* near : looksAround ? Scenes::FindComponents<EnemyLogic>() : std::vector<EnemyLogic*>{}) {
        const std::optional<Bounds> figure = near->FindFigureBounds();
        const Vec3 from = hero->GetPosition();
        if (figure && Distance(Flattened(from), Flattened(glm::clamp(from, figure->GetMin(),
                                                                     figure->GetMax()))) <= FIGHT_REACH) {
            foes.push_back(Ref(near));
        }
    }
    std::vector<const SceneNode*> models;
    for (const Ref<EnemyLogic>& foe : foes) {
        const SceneNode* model = foe && foe->IsAlive() ? foe->GetRootModel() : nullptr;
        if (model && std::ranges::find(models, model) == models.end()) {
            models.push_back(model);
        }
    }
    return models;
}

} // namespace tide
