#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Island.h"
#include "content/models/enemies/Anatomy.h"
#include "content/scenes/SeaAndSky.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Template.h"
#include "game/core/InjectHelper.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RaftEnums.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/special/HarpoonLogic.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/EnemyModelSpawner.h"
#include "game/sea/enemies/attacks/RaftAttackConditions.h"
#include "game/sea/enemies/movement/Swimming.h"
#include "game/sea/enemies/movement/Walking.h"
#include "scenarios/world/IslandScenario.h"
#include "scenarios/world/SolidsStillToFit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <tuple>

namespace tide {

namespace {

using testing::IsEmpty;

constexpr float HERO_HEIGHT = 1.8f;
constexpr float FOOT_CLEARANCE = 0.1f; ///< What lies lower is ground he may stand on.
/// How far beyond its obstacle a model may be drawn: his capsule is wider than his figure by about this much.
constexpr float SLACK = 0.12f;

/// The solid things of a scene: whatever a walker bumps into, but the ground.
bool IsSolid(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() &&
           !dynamic_cast<const MeshCollider*>(&collider) &&
           !dynamic_cast<const CharacterController*>(&collider);
}

/// The points of a model's surface between two heights: corners, the middles of edges, and where edges cross
/// either height.
std::vector<Vec3> PointsBetween(const MeshRenderer& renderer, float low, float high) {
    const Mesh& mesh = *renderer.GetMesh();
    const Mat4& toWorld = renderer.GetNode().GetWorldMatrix();
    std::vector<Vec3> corners;
    for (const MeshVertex& vertex : mesh.GetVertices()) {
        corners.push_back(TransformPoint(toWorld, vertex.position));
    }
    std::vector<Vec3> points;
    const auto keep = [&](Vec3 point) {
        if (point.y >= low && point.y <= high) {
            points.push_back(point);
        }
    };
    const auto& indices = mesh.GetIndices();
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
        for (std::size_t side = 0; side < 3; ++side) {
            const Vec3 from = corners[indices[at + side]];
            const Vec3 to = corners[indices[at + (side + 1) % 3]];
            keep(from);
            keep(Lerp(from, to, 0.5f));
            for (const float level : {low, high}) {
                if ((from.y - level) * (to.y - level) < 0) {
                    keep(Lerp(from, to, (level - from.y) / (to.y - from.y)));
                }
            }
        }
    }
    return points;
}

/// The points of a model's surface at the height of the hero's body.
std::vector<Vec3> PointsAtBodyHeight(const MeshRenderer& renderer, float ground) {
    return PointsBetween(renderer, ground + FOOT_CLEARANCE, ground + HERO_HEIGHT);
}

bool IsWithin(Vec3 point, const std::vector<Collider*>& obstacles) {
    const std::vector<Collider*> met = Physics::OverlapSphere(point, SLACK);
    return std::ranges::any_of(
        met, [&](Collider* collider) { return std::ranges::count(obstacles, collider) > 0; });
}

/// Each solid thing on the scene's static folder whose models reach out of its obstacles where the hero's
/// body could stand, with the farthest such point from its middle.
std::map<std::string, float>
ListDrawnOutsideTheirObstacles(const SceneNode& folder,
                               const std::function<bool(const SceneNode&)>& isChecked) {
    std::map<std::string, float> found;
    for (const SceneNode* thing : folder.GetChildren()) {
        if (!thing->IsActiveInHierarchy() || !isChecked(*thing)) {
            continue;
        }
        std::vector<Collider*> obstacles = thing->GetComponentsInChildren<Collider>();
        std::erase_if(obstacles, [](const Collider* collider) { return !IsSolid(*collider); });
        if (obstacles.empty()) {
            continue; // Walked through.
        }
        const Vec3 middle = thing->GetPosition();
        for (const MeshRenderer* renderer : thing->GetComponentsInChildren<MeshRenderer>()) {
            for (const Vec3 point : PointsAtBodyHeight(*renderer, middle.y)) {
                if (!IsWithin(point, obstacles)) {
                    float& farthest = found[thing->GetName()];
                    farthest = std::max(farthest, Length(Flattened(point - middle)));
                }
            }
        }
    }
    return found;
}

/// How far a solid may stand out past what is drawn: there the hero stops short of the picture, at nothing.
constexpr float OVERHANG = 0.25f;

/// The part of a flat polygon on one side of a level: at or above it, or at or below it.
std::vector<Vec3> CutAtLevel(const std::vector<Vec3>& polygon, float level, bool keepAbove) {
    std::vector<Vec3> kept;
    for (std::size_t at = 0; at < polygon.size(); ++at) {
        const Vec3 from = polygon[at];
        const Vec3 to = polygon[(at + 1) % polygon.size()];
        const bool isFromKept = keepAbove ? from.y >= level : from.y <= level;
        const bool isToKept = keepAbove ? to.y >= level : to.y <= level;
        if (isFromKept) {
            kept.push_back(from);
        }
        if (isFromKept != isToKept) {
            kept.push_back(Lerp(from, to, (level - from.y) / (to.y - from.y)));
        }
    }
    return kept;
}

/// A model's surface between two heights, seen from above: each triangle's part there, as a flat outline.
std::vector<std::vector<Vec2>> FlattenBetween(const MeshRenderer& renderer, float low, float high) {
    const Mesh& mesh = *renderer.GetMesh();
    const Mat4& toWorld = renderer.GetNode().GetWorldMatrix();
    const auto& indices = mesh.GetIndices();
    std::vector<std::vector<Vec2>> outlines;
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
        std::vector<Vec3> triangle;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            triangle.push_back(TransformPoint(toWorld, mesh.GetVertices()[indices[at + corner]].position));
        }
        const std::vector<Vec3> part = CutAtLevel(CutAtLevel(triangle, low, true), high, false);
        if (!part.empty()) {
            std::vector<Vec2>& outline = outlines.emplace_back();
            std::ranges::transform(part, std::back_inserter(outline),
                                   [](Vec3 point) { return Vec2(point.x, point.z); });
        }
    }
    return outlines;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share =
        SqrLength(along) > 0 ? std::clamp(Dot(point - from, along) / SqrLength(along), 0.0f, 1.0f) : 0;
    return Distance(point, from + along * share);
}

/// Seen from above, how far the point lies from the outlines; none within means far.
float DistanceToOutlines(Vec2 point, const std::vector<std::vector<Vec2>>& outlines) {
    float nearest = Physics::ANY_DISTANCE;
    for (const std::vector<Vec2>& outline : outlines) {
        int turns = 0;
        for (std::size_t at = 0; at < outline.size(); ++at) {
            const Vec2 from = outline[at];
            const Vec2 to = outline[(at + 1) % outline.size()];
            nearest = std::min(nearest, DistanceToSegment(point, from, to));
            const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
            turns += side > 0 ? 1 : side < 0 ? -1 : 0;
        }
        if (std::abs(turns) == static_cast<int>(outline.size())) {
            return 0; // Inside a triangle's part.
        }
    }
    return nearest;
}

/// Each solid thing on the scene's static folder whose obstacles stand out past its models where the hero's
/// body meets them, with the farthest overhang. Rays come at it from every side, across its whole breadth, at
/// the heights of his shins, his waist and his chest; where one meets an obstacle, what is drawn at the
/// height of his body is looked for within `OVERHANG`, seen from above.
std::map<std::string, float>
ListObstaclesOutsideTheirModels(const SceneNode& folder,
                                const std::function<bool(const SceneNode&)>& isChecked) {
    constexpr int SIDES = 24;
    constexpr float ACROSS_STEP = 0.15f;
    std::map<std::string, float> found;
    for (const SceneNode* thing : folder.GetChildren()) {
        if (!thing->IsActiveInHierarchy() || !isChecked(*thing)) {
            continue;
        }
        std::vector<Collider*> obstacles = thing->GetComponentsInChildren<Collider>();
        std::erase_if(obstacles, [](const Collider* collider) { return !IsSolid(*collider); });
        const auto renderers = thing->GetComponentsInChildren<MeshRenderer>();
        if (obstacles.empty() || renderers.empty()) {
            continue; // Walked through, or a bound that draws nothing.
        }
        Bounds reach = obstacles.front()->GetBounds();
        for (const Collider* obstacle : obstacles) {
            reach.Encapsulate(obstacle->GetBounds());
        }
        const Vec2 middle(reach.center.x, reach.center.z);
        const float radius = Length(Vec2(reach.size.x, reach.size.z)) / 2 + 0.5f;
        const float ground = thing->GetPosition().y;
        std::vector<std::vector<Vec2>> drawn;
        for (const MeshRenderer* renderer : renderers) {
            std::ranges::move(FlattenBetween(*renderer, ground + FOOT_CLEARANCE, ground + HERO_HEIGHT),
                              std::back_inserter(drawn));
        }
        for (const float height : {0.3f, 0.9f, 1.5f}) {
            for (int side = 0; side < SIDES; ++side) {
                const float turn = glm::two_pi<float>() * static_cast<float>(side) / SIDES;
                const Vec2 inward(-std::cos(turn), -std::sin(turn));
                const Vec2 across(-inward.y, inward.x);
                for (float offset = -radius; offset <= radius; offset += ACROSS_STEP) {
                    const Vec2 start = middle - inward * radius + across * offset;
                    const Ray ray{{start.x, ground + height, start.y}, {inward.x, 0, inward.y}};
                    std::optional<RaycastHit> first;
                    for (Collider* obstacle : obstacles) {
                        const auto hit = Physics::Raycast(ray, *obstacle, 2 * radius);
                        if (hit && (!first || hit->distance < first->distance)) {
                            first = hit;
                        }
                    }
                    const float out = first ? DistanceToOutlines({first->point.x, first->point.z}, drawn) : 0;
                    if (out > OVERHANG) {
                        float& farthest = found[thing->GetName()];
                        farthest = std::max(farthest, std::min(out, 2 * radius));
                    }
                }
            }
        }
    }
    return found;
}

/// The kind of creature, by the figure that it wears.
std::string NameOfFigure(const SceneNode& body) {
    const SceneNode* model = body.Find("Look/Model");
    return model && !model->GetChildren().empty() ? model->GetChildren().front()->GetName() : body.GetName();
}

/// Where an enemy is drawn between two heights. Marks on the ground or the water, such as the circle round
/// the one in focus, cast no shadow and are left out.
std::vector<Vec3> ListDrawnPoints(const SceneNode& body, float low, float high) {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : body.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->castsShadows) {
            std::ranges::copy(PointsBetween(*renderer, low, high), std::back_inserter(points));
        }
    }
    return points;
}

/// Where a creature is drawn at the height of the hero's body beside it.
std::vector<Vec3> ListDrawnPoints(const SceneNode& body) {
    const float ground = body.GetPosition().y;
    return ListDrawnPoints(body, ground + FOOT_CLEARANCE, ground + HERO_HEIGHT);
}

std::vector<Collider*> ListSolids(const SceneNode& body) {
    std::vector<Collider*> solids = body.GetComponentsInChildren<Collider>();
    std::erase_if(solids, [](const Collider* collider) {
        return !collider->IsActiveAndEnabled() || collider->IsTrigger();
    });
    return solids;
}

/// What of each living creature the hero could walk into or be charged into: where its figure reaches out of
/// its own obstacles, and where it reaches ahead (its +z) nearer than a chase stops from the hero's middle.
std::vector<std::string> ListCreaturesDrawnOutsideTheirBodies(float heroRadius) {
    std::vector<std::string> found;
    for (const EnemyLogic* logic : Scenes::FindComponents<EnemyLogic>()) {
        const SceneNode& body = *logic->controllerNode;
        const std::vector<Collider*> obstacles = ListSolids(body);
        float out = 0;
        float ahead = 0;
        Vec3 farthest;
        for (const Vec3 point : ListDrawnPoints(body)) {
            const Vec3 local = body.InverseTransformPoint(point);
            ahead = std::max(ahead, local.z);
            if (!IsWithin(point, obstacles) && Length(Flattened(local)) > out) {
                out = Length(Flattened(local));
                farthest = local;
            }
        }
        std::ostringstream text;
        if (out > 0) {
            text << NameOfFigure(body) << " is drawn out of its body at " << farthest.x << ", " << farthest.z
                 << ". ";
        }
        if (ahead > FollowTheTargetBeh::MIN_DISTANCE - heroRadius + SLACK) {
            text << NameOfFigure(body) << " reaches " << ahead << " m ahead. ";
        }
        if (!text.str().empty()) {
            found.push_back(text.str());
        }
    }
    return found;
}

/// A swimmer's feet bob about the water line, down to this far below it.
constexpr float SWIMMER_DIP = 0.16f;
constexpr float DECK_TOP = 0;

/// Whether a hero standing on the deck could have his body there, seen from above.
bool IsBesideTheDeck(Vec3 point, float heroRadius) {
    const Vec3 inTheDeck{point.x, DECK_TOP - 0.3f, point.z};
    return !Physics::OverlapSphere(inTheDeck, heroRadius, MaskOfLayer(LayerMaskStruct::Floor)).empty();
}

/// Whether a solid stands between the point and a swimmer's feet below it, so that his body cannot be there.
bool IsAboveOrWithin(Vec3 point, const std::vector<Collider*>& solids) {
    constexpr float STEP = 0.1f;
    const float feet = WATER_LINE - SWIMMER_DIP;
    for (Vec3 at = point; at.y > feet; at.y -= STEP) {
        if (IsWithin(at, solids)) {
            return true;
        }
    }
    return IsWithin({point.x, feet, point.z}, solids);
}

/// What of a shark the hero could meet: where it is drawn above a swimmer's feet, but not over solids that a
/// swimmer cannot pass; where it is drawn above the deck within reach of a hero standing there; where a solid
/// of it rises above the deck within his reach, to shove him, or above all that is drawn of it; and, in a
/// chase, where its snout reaches nearer than the chase stops from a swimmer's middle.
std::vector<std::string> ListWhereASharkMeetsTheHero(const EnemyLogic& shark, float heroRadius,
                                                     bool isChasing) {
    const SceneNode& body = *shark.controllerNode;
    const std::vector<Collider*> solids = ListSolids(body);
    std::map<std::string, Vec3> firsts;
    const auto report = [&firsts](const std::string& what, Vec3 at) { firsts.try_emplace(what, at); };
    float ahead = 0;
    float highest = -HERO_HEIGHT;
    for (const Vec3 point : ListDrawnPoints(body, -HERO_HEIGHT, HERO_HEIGHT)) {
        highest = std::max(highest, point.y);
    }
    for (const Vec3 point : ListDrawnPoints(body, WATER_LINE - SWIMMER_DIP + FOOT_CLEARANCE, 10)) {
        const Vec3 local = body.InverseTransformPoint(point);
        ahead = std::max(ahead, local.z);
        if (point.y > DECK_TOP + FOOT_CLEARANCE && IsBesideTheDeck(point, heroRadius)) {
            report("drawn over the deck", point);
        } else if (!IsAboveOrWithin(point, solids)) {
            report("drawn out of its body", local);
        }
    }
    if (isChasing && ahead > SharkFollowThePointBeh::SHARK_MIN_DISTANCE - heroRadius + SLACK) {
        report("its snout reaches ahead", {0, 0, ahead});
    }
    for (const Collider* solid : solids) {
        const Bounds bounds = solid->GetBounds();
        const float across = Length(Flattened(bounds.size)) / 2;
        if (bounds.GetMax().y > DECK_TOP && IsBesideTheDeck(bounds.center, heroRadius + across)) {
            report("a solid rises beside the deck on " + solid->GetNode().GetPath(), bounds.GetMax());
        }
        // Its middle's solid stands at the water even while the figure arrives from the deep.
        const bool isFigures = !dynamic_cast<const CharacterController*>(solid);
        if (isFigures && bounds.GetMax().y > highest + SLACK) {
            report("a solid rises above what is drawn, on " + solid->GetNode().GetPath(), bounds.GetMax());
        }
    }
    std::vector<std::string> found;
    for (const auto& [what, at] : firsts) {
        std::ostringstream text;
        text << NameOfFigure(body) << " " << what << " (" << at.x << ", " << at.y << ", " << at.z << ")";
        found.push_back(text.str());
    }
    return found;
}

std::string Describe(const std::map<std::string, float>& found) {
    std::ostringstream text;
    for (const auto& [name, reach] : found) {
        text << name << " (" << reach << " m out) ";
    }
    return text.str();
}

/// Whether the hero is meant to walk into or over the thing, so that it may be drawn about his body.
bool IsWalkedInto(const std::string& name) {
    return name == "SandPit" ||  // A hollow he walks down into.
           name == "CavePool" || // Shallow water he wades.
           name == "Crater" ||   // He walks on its floor; only the rim is in his way.
           name == "Bush";       // Springs aside as he pushes through it.
}

/// The round obstacles of a placed prop, on the ground: x, z and radius.
std::vector<Vec3> ListRoundObstacles(const SceneNode& node, const Prop& prop) {
    std::vector<Vec3> round;
    const float scale = node.GetLocalScale().x;
    const auto add = [&](Vec3 side) {
        const Vec3 at = node.TransformPoint({side.x, 0, side.y});
        round.emplace_back(at.x, at.z, side.z * scale);
    };
    add({0, 0, prop.solidRadius});
    std::ranges::for_each(prop.sideSolids, add);
    return round;
}

bool Overlap(const std::vector<Vec3>& some, const std::vector<Vec3>& others) {
    return std::ranges::any_of(some, [&](Vec3 one) {
        return std::ranges::any_of(others, [one](Vec3 other) {
            return Distance(Vec2(one.x, one.y), Vec2(other.x, other.y)) < one.z + other.z;
        });
    });
}

class SolidModels : public IslandScenario {
protected:
    /// The node that shows the construction on the raft, if any.
    static SceneNode* FindShown(const GameConstruction& piece) {
        for (GameConstructionBeh* built : Scenes::FindComponents<GameConstructionBeh>()) {
            if (built->GetGameConstruction().get() == &piece) {
                return &built->GetNode();
            }
        }
        return nullptr;
    }

    /// Where the piece is drawn out of its solids. A gun that turns is looked at in steps round its stand,
    /// with every fitting shown.
    static std::vector<std::string> ListDrawnOutsideInEveryAim(SceneNode& node) {
        constexpr float STEP = 15; // Degrees.
        auto* harpoon = node.GetComponent<HarpoonLogic>();
        if (harpoon) {
            for (SceneNode* fitting : harpoon->allUpgrades->GetChildren()) {
                fitting->SetActive(true);
            }
        }
        std::vector<std::string> found;
        for (float yaw = 0; yaw < 360; yaw += STEP) {
            if (harpoon) {
                harpoon->rotationTrm->SetLocalEuler({0, yaw, 0});
            }
            const auto drawnOut = ListDrawnOutsideTheirObstacles(
                *node.GetParent(), [&node](const SceneNode& thing) { return &thing == &node; });
            if (!drawnOut.empty()) {
                found.push_back(Describe(drawnOut) + (harpoon ? "aimed at " + std::to_string(yaw) : ""));
            }
            if (!harpoon) {
                break;
            }
        }
        return found;
    }

    static EnemyLogic& Shark() { return *Ref(Scenes::FindComponent<EnemyLogic>()); }

    /// Nothing while its states are switched off.
    static std::string StateOfShark() {
        auto* machine = Shark().controllerNode->GetComponentInChildren<StateMachineBeh>();
        IState* state = machine ? machine->GetCurrentState() : nullptr;
        return state ? dynamic_cast<State&>(*state).GetNode().GetName() : "";
    }

    /// The shark puts on another breed's figure.
    static void Wear(const char* breed) {
        SceneNode& model = Shark().controllerNode->GetComponentInChildren<EnemyModelSpawner>()->GetNode();
        for (SceneNode* worn : model.GetChildren()) {
            worn->Destroy();
        }
        Template::Get(breed)->Instantiate({.parent = &model});
    }

    /// Looks at the shark each frame for so long, or until it takes up the state; `each` is done each frame.
    void WatchShark(double seconds, const char* until = nullptr, const std::function<void()>& each = {},
                    bool mustArrive = true) {
        constexpr double STEP = 1.0 / 60;
        const float heroRadius = Hero().GetComponent<CharacterController>()->GetRadius();
        for (double time = 0; time < seconds; time += STEP) {
            if (each) {
                each();
            }
            driver->Wait(STEP);
            const std::string state = StateOfShark();
            if (until && state == until) {
                return;
            }
            std::vector<std::string> found =
                ListWhereASharkMeetsTheHero(Shark(), heroRadius, state == "Chase" || state == "Cruise");
            // A lunge at a swimmer may rise out of the water, and over the deck's edge beside him.
            if (Monitor().IsInWater(Hero().GetPosition())) {
                std::erase_if(found, [](const std::string& what) {
                    return what.find("rises") != std::string::npos ||
                           what.find("over the deck") != std::string::npos;
                });
            }
            ASSERT_THAT(found, IsEmpty())
                << state << " at " << time << " s, at the height " << Shark().controllerNode->GetPosition().y;
        }
        ASSERT_FALSE(until && mustArrive) << "It never went on to " << until;
    }

    void FollowTheSharkThroughItsPoses() {
        // It dips under whatever it senses on the default layer, so it must not sense itself.
        for (const Collider* solid : ListSolids(*Shark().controllerNode)) {
            EXPECT_NE(solid->GetNode().GetLayer(), LayerMaskStruct::Default) << solid->GetNode().GetPath();
        }
        ASSERT_NO_FATAL_FAILURE(WatchShark(6));
        const auto hurry = [] {
            Scenes::FindComponent<WaitForTimeCondition>(Search::IncludeInactive)->Activate();
        };
        ASSERT_NO_FATAL_FAILURE(WatchShark(30, "Bite", hurry));
        ASSERT_NO_FATAL_FAILURE(WatchShark(2));
        Shark().TakeDamage(Shark().GetCurrentHP() - 1);
        ASSERT_NO_FATAL_FAILURE(WatchShark(1, "Flee"));
        Shark().Resurrect();
        ASSERT_NO_FATAL_FAILURE(WatchShark(3));

        // He falls in where it swims, ahead of it or off the raft's side.
        const SceneNode& shark = *Shark().controllerNode;
        Vec3 swimmer = shark.GetPosition() + Flattened(shark.GetForward()) * 3.0f;
        swimmer.y = WATER_LINE;
        Hero().SetPosition(Monitor().IsInWater(swimmer) ? swimmer : Vec3(-3.5f, WATER_LINE, 0));
        // It may lose him and roam on: what it is then is watched as well as a lunge. He outlives its bites.
        const auto heal = [] {
            InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 100);
        };
        ASSERT_NO_FATAL_FAILURE(WatchShark(20, "Melee", heal, false));
        ASSERT_NO_FATAL_FAILURE(WatchShark(3, nullptr, heal));

        // Its body floats to be searched, in no one's way.
        Shark().TakeDamage(Shark().GetCurrentHP());
        driver->Wait(0.5);
        EXPECT_THAT(ListSolids(*Shark().controllerNode), IsEmpty());
    }
};

} // namespace

/// Wherever the hero can stand, nothing solid is drawn through his body.
TEST_F(SolidModels, LieWithinWhatStopsTheHero) {
    for (const char* scene :
         {"IslandShellBeach", "IslandWreckCove", "IslandGullRock", "IslandGullCave", "IslandCinderKey",
          "IslandPalmCay", "IslandGreySkerry", "IslandAshShoal", "Island3"}) {
        Land(scene);
        const auto found =
            ListDrawnOutsideTheirObstacles(*Scenes::FindNode("Static"), [](const SceneNode& thing) {
                return !IsWalkedInto(thing.GetName());
            });
        EXPECT_TRUE(found.empty()) << scene << ": " << Describe(found);
    }
}

/// Wherever the hero walks up to something solid, he stops at what is drawn, not short of it at nothing.
/// Only the kinds still to be fitted stand out, and no farther than they may.
TEST_F(SolidModels, StopTheHeroWhereTheyAreDrawn) {
    for (const char* scene :
         {"IslandShellBeach", "IslandWreckCove", "IslandGullRock", "IslandGullCave", "IslandCinderKey",
          "IslandPalmCay", "IslandGreySkerry", "IslandAshShoal", "Island3"}) {
        Land(scene);
        auto found = ListObstaclesOutsideTheirModels(*Scenes::FindNode("Static"), [](const SceneNode& thing) {
            return !IsWalkedInto(thing.GetName());
        });
        std::erase_if(found, [](const auto& thing) {
            const auto allowed = SOLIDS_STILL_TO_FIT.find(thing.first);
            return allowed != SOLIDS_STILL_TO_FIT.end() && thing.second <= allowed->second;
        });
        EXPECT_TRUE(found.empty()) << scene << ": " << Describe(found);
    }
}

/// A hero walking into a stalagmite off its middle slides round it: its two spires' solids leave no inside
/// corner between them, in which he would stop dead.
TEST_F(SolidModels, AStalagmiteTurnsAsideAHeroWhoWalksIntoIt) {
    constexpr Vec2 IN_THE_HALL{9.7f, 1.6f}; // Off the walls, in the hall.
    Land("IslandGullCave");
    Vec3 middle;
    for (const SceneNode* thing : Scenes::FindNode("Static")->GetChildren()) {
        if (thing->GetName() == "Stalagmites" &&
            Distance(Vec2(thing->GetPosition().x, thing->GetPosition().z), IN_THE_HALL) < 0.1f) {
            middle = thing->GetPosition();
        }
    }
    ASSERT_NE(middle, Vec3());
    // Walking on for a second, he is turned aside and goes on well past where he met it.
    constexpr float LEAST_WALKED = 0.6f;
    for (const float across : {-0.3f, -0.15f, 0.15f, 0.3f, 0.4f}) {
        const Vec3 start = middle + Vec3(across, 0.4f, -1.3f);
        Hero().SetPosition(start);
        driver->RunFrames(2);
        driver->HoldKey(Key::W, 1.0);
        const Vec3 end = Hero().GetPosition();
        EXPECT_GT(Length(Flattened(end - start)), LEAST_WALKED)
            << across << " m across, stopped at " << end.x << ", " << end.z;
    }
}

/// An open lid stands up over its box's hind edge, where the hero may stand close behind it.
TEST_F(SolidModels, OpenChestsLieWithinWhatStopsTheHero) {
    LandOnBareIsland([](Island& island) {
        for (const auto& [name, look, x] :
             {std::tuple{"Crate", ChestLook::Crate, -4.0f}, std::tuple{"Chest", ChestLook::Chest, 0.0f},
              std::tuple{"Strongbox", ChestLook::Strongbox, 4.0f}}) {
            AddChest(island, name, {x, 4}, {.lootId = "2018", .look = look});
        }
    });
    for (const char* name : {"Crate", "Chest", "Strongbox"}) {
        ObjectNamed(name).SetState(SceneObjectState::Opened, false);
    }
    driver->Wait(1);
    const auto found =
        ListDrawnOutsideTheirObstacles(*Scenes::FindNode("Static"), [](const SceneNode&) { return true; });
    EXPECT_TRUE(found.empty()) << Describe(found);
}

/// A gate that stands open stops the hero where its leaves are drawn: he walks back past them, and into
/// none.
TEST_F(SolidModels, OpenGatesLieWithinWhatStopsTheHero) {
    for (const auto& [scene, gate] :
         {std::pair{"IslandGullCave", "VaultGate"}, std::pair{"IslandWreckCove", "door_hold"},
          std::pair{"Island3", "gate_lair"}}) {
        Land(scene);
        ObjectNamed(gate).SetState(SceneObjectState::Activated, false);
        driver->Wait(1.5); // Until its leaves have swung.
        const auto found = ListDrawnOutsideTheirObstacles(
            *Scenes::FindNode("Static"), [&gate](const SceneNode& thing) { return thing.GetName() == gate; });
        EXPECT_TRUE(found.empty()) << scene << ": " << Describe(found);
    }
}

/// What stands on the raft stops the hero where it is drawn: every kind that is built there, whole and
/// battered, the potted palm's fronds, the rain catchers' leaves, and the harpoon's gun, with all it may be
/// fitted with, whichever way it turns.
TEST_F(SolidModels, FurnitureOnTheRaftLiesWithinWhatStopsTheHero) {
    GameRaft& raft = *InjectHelper::GetGameRaft();
    for (const models::ConstructionModel* model : DataEditor::GetConstructionModels()) {
        if (model->type == ConstructionType::Base) {
            continue; // The deck he stands on.
        }
        for (const bool isBattered : {false, true}) {
            const auto piece = GameConstruction::Instantiate(*model, Vector2i(1, 1));
            raft.PlaceConstruction(piece, /*force=*/true);
            if (isBattered) {
                piece->TakeDamage(1);
            }
            driver->Wait(0.3);
            if (SceneNode* node = FindShown(*piece)) {
                EXPECT_THAT(ListDrawnOutsideInEveryAim(*node), IsEmpty())
                    << model->bexelId << " " << model->assetName << (isBattered ? ", battered" : "");
            }
            raft.RemoveConstruction(piece);
        }
    }
}

/// A creature's body stops the hero where it is drawn, whichever way it turns, and a chase stops before its
/// figure meets him.
TEST_F(SolidModels, CreaturesLieWithinWhatStopsTheHero) {
    LandOnBareIsland([](Island& island) {
        AddCrab(island, {{-7, 5}, {-4, 8}});
        AddBoar(island, {{7, 5}, {4, 8}});
        AddLizard(island, {{-7, -2}, {-4, 0}});
        AddWreckback(island, {5, -2}, 20);
    });
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponents<EnemyLogic>().size() == 4; }, 5));
    const float heroRadius = Hero().GetComponent<CharacterController>()->GetRadius();
    const auto look = [this, heroRadius](double seconds) {
        for (double time = 0; time < seconds; time += 1.0 / 60) {
            driver->Wait(1.0 / 60);
            ASSERT_THAT(ListCreaturesDrawnOutsideTheirBodies(heroRadius), IsEmpty()) << "at " << time << " s";
        }
    };
    ASSERT_NO_FATAL_FAILURE(look(4));

    // Every move of each figure where it stands: at rest, strolling, charging, striking from each, and hurt.
    for (EnemyLogic* logic : Scenes::FindComponents<EnemyLogic>()) {
        logic->controllerNode->Find("States")->SetActive(false);
    }
    const auto showAll = [](const auto& show) {
        for (EnemyLogic* logic : Scenes::FindComponents<EnemyLogic>()) {
            show(*logic->animatorHolder);
        }
    };
    for (const float pace : {0.0f, 1.0f, 2.0f}) {
        showAll([pace](AnimatorHolder& figure) { figure.SetValue(enemy_animation::SPEED, pace); });
        ASSERT_NO_FATAL_FAILURE(look(1.5)) << "at the pace " << pace;
        showAll([](AnimatorHolder& figure) { figure.SetTrigger(enemy_animation::ATTACK); });
        ASSERT_NO_FATAL_FAILURE(look(1.5)) << "striking at the pace " << pace;
        showAll([](AnimatorHolder& figure) { figure.SetTrigger(enemy_animation::DAMAGE); });
        ASSERT_NO_FATAL_FAILURE(look(1)) << "hurt at the pace " << pace;
    }

    // A fallen body is in the way no more, the solids about its figure as little as its middle.
    for (EnemyLogic* logic : Scenes::FindComponents<EnemyLogic>()) {
        logic->controllerNode->Find("States")->SetActive(true);
        logic->TakeDamage(logic->GetCurrentHP());
    }
    driver->Wait(0.5);
    for (const EnemyLogic* logic : Scenes::FindComponents<EnemyLogic>()) {
        for (const Collider* collider : logic->controllerNode->GetComponentsInChildren<Collider>()) {
            EXPECT_FALSE(collider->IsActiveAndEnabled() && !collider->IsTrigger())
                << NameOfFigure(*logic->controllerNode) << " at " << collider->GetNode().GetName();
        }
    }
}

/// A shark stops a swimmer wherever it is drawn as it cruises and circles, dives under the raft and bites the
/// deck's edge, flees, chases him and lunges, and neither it nor its solids reach where a hero stands on the
/// deck, to be walked through or to shove him; in many games' draws, which pose it in new ways.
TEST_F(SolidModels, SharksLieWithinWhatStopsTheHeroAndOffTheDeck) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (const char* breed : {"ReefShark", "GreatShark"}) {
            SCOPED_TRACE(testing::Message() << breed << ", seed " << seed);
            Launch({.seed = seed});
            AwaitHeroIn("Raft");
            Wear(breed);
            FollowTheSharkThroughItsPoses();
        }
    }
}

/// Each move of a shark's figure, at the surface where a swimmer meets it: cruising, charging, lunging from
/// either, and gnawing, level or tilted as it turns to strike at a swimmer above or below it, as the rest of
/// its path may pose it but the draws of a few games do not.
TEST_F(SolidModels, SharksInEveryMoveAtTheSurfaceLieWithinWhatStopsASwimmer) {
    for (const char* breed : {"ReefShark", "GreatShark"}) {
        if (breed != NameOfFigure(*Shark().controllerNode)) {
            Wear(breed);
        }
        SceneNode& shark = *Shark().controllerNode;
        shark.Find("States")->SetActive(false);
        Hero().SetPosition({-9, WATER_LINE, -4}); // The swimmer that it would go for.
        AnimatorHolder& figure = *Shark().animatorHolder;
        for (const float tilt : {-30.0f, -15.0f, 0.0f}) {
            SCOPED_TRACE(testing::Message() << breed << " tilted by " << tilt);
            shark.SetPosition({-9, WATER_LINE - 0.1f, 0}).SetRotation(Euler(tilt, 90, 0));
            for (const float pace : {0.0f, 1.0f, 2.0f}) {
                figure.SetValue(enemy_animation::SPEED, pace);
                ASSERT_NO_FATAL_FAILURE(WatchShark(1.5)) << "at the pace " << pace;
                figure.SetTrigger(enemy_animation::ATTACK);
                ASSERT_NO_FATAL_FAILURE(WatchShark(1.2)) << "lunging at the pace " << pace;
            }
            figure.SetValue(enemy_animation::BITING, true);
            ASSERT_NO_FATAL_FAILURE(WatchShark(2)) << "gnawing";
            figure.SetValue(enemy_animation::BITING, false);
            ASSERT_NO_FATAL_FAILURE(WatchShark(0.5)) << "done gnawing";
        }
    }
}

/// What is strewn over an island keeps clear of what stands there, and each of the other, with all their
/// obstacles, the ones beside the middle too.
TEST_F(SolidModels, StrewnPropsKeepClearOfEveryObstacleOfWhatStandsThere) {
    const auto pebble = [](MeshKit& kit) { kit.Box({0.2f, 0.2f, 0.2f}, palette::STONE); };
    const Prop cross{.name = "TestCross",
                     .recipe = pebble,
                     .solidRadius = 0.3f,
                     .sideSolids = {{3, 0, 1.5f}, {-3, 0, 1.5f}, {0, 3, 1.5f}, {0, -3, 1.5f}}};
    const Prop boulder{
        .name = "TestBoulder", .recipe = pebble, .solidRadius = 0.3f, .sideSolids = {{1.2f, 0, 0.6f}}};
    SceneGraph::Get().builders[SHELL_BEACH] = [&](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {0, -17}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        island.Place(cross, {0, 2});
        island.Scatter(boulder, 60, Zone::Turf);
    };
    Land();
    std::vector<std::vector<Vec3>> strewn;
    std::vector<Vec3> standing;
    for (const SceneNode* thing : Scenes::FindNode("Static")->GetChildren()) {
        if (thing->GetName() == boulder.name) {
            strewn.push_back(ListRoundObstacles(*thing, boulder));
        } else if (thing->GetName() == cross.name) {
            standing = ListRoundObstacles(*thing, cross);
        }
    }
    ASSERT_GT(strewn.size(), 8U);
    for (std::size_t one = 0; one < strewn.size(); ++one) {
        EXPECT_FALSE(Overlap(strewn[one], standing)) << "at " << strewn[one][0].x << ", " << strewn[one][0].y;
        for (std::size_t other = one + 1; other < strewn.size(); ++other) {
            EXPECT_FALSE(Overlap(strewn[one], strewn[other]))
                << "at " << strewn[one][0].x << ", " << strewn[one][0].y;
        }
    }
}

} // namespace tide
