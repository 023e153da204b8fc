#include "game/player/navigation/PlayerRemote.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/input/TouchListener.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/interaction/InteractionTargets.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <vector>

namespace tide {

namespace {

constexpr int GOAL_SHIFTS = 10;
constexpr float GOAL_SHIFT_STEP = 0.2f;
constexpr float SAMPLE_DISTANCE = 2;
/// From the middle of a station to where its user stands.
constexpr float BESIDE_GOAL = 1.3f;

/// Of the ray by which the end of a path is seen to lie beside the goal: above the deck and the ground.
constexpr float KNEE_HEIGHT = 0.5f;

/// What stands in a walker's way: neither an area, nor a walker, nor the ground he walks on.
bool IsObstacle(const Collider& collider) {
    return !collider.IsTrigger() && !dynamic_cast<const CharacterController*>(&collider) &&
           !dynamic_cast<const MeshCollider*>(&collider);
}

/// Whether the first thing in the way from there to the point is the goal's own, or nothing is.
bool IsInSight(Vec3 place, const SceneNode& goal, Vec3 point) {
    const Vec3 from = place + axis::UP * KNEE_HEIGHT;
    const Vec3 to = point + axis::UP * KNEE_HEIGHT;
    if (Distance(from, to) <= 0) {
        return true;
    }
    for (const RaycastHit& hit : Physics::RaycastAll({from, Normalized(to - from)}, Distance(from, to))) {
        if (IsObstacle(*hit.collider)) {
            const SceneNode& met = hit.collider->GetNode();
            return met.IsWithin(goal) || goal.IsWithin(met);
        }
    }
    return true;
}

/// How near the deck or the ground the hero stands when he is out of the water.
constexpr float DRY_REACH = 0.3f;

bool IsDry(Vec3 place, const NavMeshFilter& dryFilter) {
    return NavMesh::SamplePosition(place, DRY_REACH, dryFilter).has_value();
}

/// How far from the side of a thing the hero still reaches it.
constexpr float USE_REACH = 1;

/// The box round the thing's colliders of one kind, if it has any.
std::optional<Bounds> FindBox(const SceneNode& thing, bool isTrigger) {
    std::optional<Bounds> box;
    for (const Collider* collider : thing.GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger() != isTrigger) {
            continue;
        }
        if (box) {
            box->Encapsulate(collider->GetBounds());
        } else {
            box = collider->GetBounds();
        }
    }
    return box;
}

/// The box of the thing's solid parts; of its area when it is one, as a station's use zone, which is as large
/// as the station; or a point at its middle when it has neither.
Bounds FindBulk(const SceneNode& thing) {
    if (std::optional<Bounds> solid = FindBox(thing, false)) {
        return *solid;
    }
    return FindBox(thing, true).value_or(Bounds{thing.GetPosition(), {}});
}

/// Whether from there the hero reaches the thing, and not only something that stands before it: the first
/// thing in the way to its middle, or to the nearest point of its side a little within, is the thing's own,
/// or nothing is. A long machine moored behind two stations is met at its end, past them, though its middle
/// lies behind one.
bool IsBeside(Vec3 place, const SceneNode& goal) {
    constexpr float WITHIN_THE_SIDE = 0.2f;
    if (IsInSight(place, goal, goal.GetPosition())) {
        return true;
    }
    Vec3 side = FindBulk(goal).ClosestPoint(place);
    side.y = goal.GetPosition().y;
    const Vec3 inward = Flattened(side - place);
    return Length(inward) > 0 && IsInSight(place, goal, side + Normalized(inward) * WITHIN_THE_SIDE);
}

/// How far the place lies from the thing's side, seen from above.
float DistanceFromSide(Vec3 place, const Bounds& bulk) {
    return Length(Flattened(bulk.ClosestPoint(place) - place));
}

/// Whether no other thing that the hero can use stands nearer the place than the thing does, by the margin:
/// there he stands at it, and not at its neighbour in a row. What lies on the floor with nothing solid to it,
/// as the death sack, he walks over, and it is no neighbour to stand at instead.
bool IsNearestThere(Vec3 place, const SceneNode& thing, float margin = STANDING_AT_MARGIN) {
    const IInteractableObject* usable = FindInteractable(thing);
    if (!usable) {
        return true;
    }
    const float fromIt = DistanceFromSide(place, FindBulk(usable->GetSceneNode()));
    for (const Collider* collider :
         Physics::OverlapSphere(place, fromIt + USE_REACH, MaskOfLayer(LayerMaskStruct::Info))) {
        const IInteractableObject* other = FindInteractable(collider->GetNode());
        if (other && other != usable && other->IsActive() && FindBox(other->GetSceneNode(), false) &&
            DistanceFromSide(place, FindBulk(other->GetSceneNode())) < fromIt + margin) {
            return false;
        }
    }
    return true;
}

bool IsWithinReach(Vec3 place, const SceneNode& thing) {
    return DistanceFromSide(place, FindBulk(thing)) <= USE_REACH;
}

/// Whether the path reaches the goal, or a point beside the goal's thing from which he reaches it.
bool EndsBeside(const NavMeshPath& path, const PlayerRemote::Goal& target) {
    return path.IsFound() && (!target.node || IsBeside(path.corners.back(), *target.node));
}

/// Where a walk to a thing may end: at it, with nothing else that he can use nearer; or, failing that, nearer
/// it than to anything else, as by the corner of a machine that its neighbours all but hide; or at least
/// within his reach of it.
enum class Standing { AtIt, NearerIt, WithinReach };

/// Whether from the place the hero reaches the thing, and stands at it as asked.
bool IsStandingBy(Vec3 place, const SceneNode& thing, Standing standing) {
    switch (standing) {
    case Standing::AtIt:
        return IsWithinReach(place, thing) && IsNearestThere(place, thing);
    case Standing::NearerIt:
        return IsWithinReach(place, thing) && IsNearestThere(place, thing, 0);
    case Standing::WithinReach:
        return IsWithinReach(place, thing);
    }
    return false;
}

/// Whether the path ends where the hero reaches the goal's thing, and stands at it if so asked.
bool EndsWithinReach(const NavMeshPath& path, const PlayerRemote::Goal& target, Standing standing) {
    if (!path.IsFound() || !target.node) {
        return path.IsFound();
    }
    return IsStandingBy(path.corners.back(), *target.node, standing);
}

/// Whether only a swim brings him from the start within reach of the thing: it stands out in the water, with
/// no spot of the deck or the ground within reach of it, or the deck beside it is parted from his own, by a
/// station that fills the way or a floor that a shark took.
bool IsReachedBySwimmingAlone(Vec3 start, const SceneNode& thing, const NavMeshFilter& dryFilter) {
    const Bounds bulk = FindBulk(thing);
    const float reach = Length(Flattened(bulk.size)) / 2 + USE_REACH;
    const std::optional<Vec3> nearest = NavMesh::SamplePosition(bulk.center, reach, dryFilter);
    return !nearest || DistanceFromSide(*nearest, bulk) > USE_REACH ||
           NavMesh::CalculatePath(start, *nearest, dryFilter).status != PathStatus::Complete;
}

float LengthOf(const NavMeshPath& path) {
    float length = 0;
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        length += Distance(path.corners[corner - 1], path.corners[corner]);
    }
    return length;
}

/// What a path must come to, to be taken.
using PathTest = std::function<bool(const NavMeshPath&)>;

/// How a path from one point to another is found; by the filter alone, when none is given.
using PathMaker = std::function<NavMeshPath(Vec3 from, Vec3 to)>;

NavMeshPath MakePath(Vec3 from, Vec3 to, const NavMeshFilter& filter, const PathMaker& makePath) {
    return makePath ? makePath(from, to) : NavMesh::CalculatePath(from, to, filter);
}

/// A path by the filter to the goal, or to the goal moved toward the attraction point as far as it stays
/// beside the goal's thing: a goal in a thing cannot be stood on, and moved too far it comes beside something
/// else in the way, such as the next of a row of stations, out of the hero's reach.
NavMeshPath FindPathBeside(Vec3 start, const PlayerRemote::Goal& target, Vec3 attractionPoint,
                           const NavMeshFilter& filter, const PathTest& isFit = {},
                           const PathMaker& makePath = {}) {
    const Vec3 step = Normalized(attractionPoint - target.position) * GOAL_SHIFT_STEP;
    for (int shift = 0; shift < GOAL_SHIFTS; ++shift) {
        if (NavMeshPath path =
                MakePath(start, target.position + step * static_cast<float>(shift), filter, makePath);
            EndsBeside(path, target) && (!isFit || isFit(path))) {
            return path;
        }
    }
    return {};
}

/// Places on two rings about the goal's middle, where a thing of common size is come up to.
std::vector<Vec3> FindPlacesAbout(const PlayerRemote::Goal& target) {
    constexpr int DIRECTIONS = 8;
    std::vector<Vec3> places;
    for (const float radius : {BESIDE_GOAL, SAMPLE_DISTANCE}) {
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            const float angle = 360.0f * static_cast<float>(direction) / DIRECTIONS;
            places.push_back(target.position + Euler(0, angle, 0) * axis::FORWARD * radius);
        }
    }
    return places;
}

/// Places round the thing's box, a step out from its sides and corners: a long machine reaches past both
/// rings about its middle, and is come up to beside it.
std::vector<Vec3> FindPlacesAlongTheSides(const PlayerRemote::Goal& target) {
    constexpr float STEP_OUT = 0.5f;
    std::vector<Vec3> places;
    if (!target.node) {
        return places;
    }
    const Bounds bulk = FindBulk(*target.node);
    const Vec3 half = bulk.size / 2.0f + Vec3(STEP_OUT, 0, STEP_OUT);
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float z : {-1.0f, 0.0f, 1.0f}) {
            if (x != 0 || z != 0) {
                places.emplace_back(bulk.center.x + x * half.x, target.position.y,
                                    bulk.center.z + z * half.z);
            }
        }
    }
    return places;
}

/// Places close round the outline of the thing's box, a short stride apart: where the stations beside a long
/// machine leave only a strip of the rim by its corner, he stands there, nearer it than them.
std::vector<Vec3> FindPlacesRoundTheOutline(const PlayerRemote::Goal& target) {
    constexpr float STRIDE = 0.25f;
    std::vector<Vec3> places;
    if (!target.node) {
        return places;
    }
    const Bounds bulk = FindBulk(*target.node);
    for (const float out : {0.3f, 0.6f}) {
        const Vec2 low = Vec2(bulk.GetMin().x, bulk.GetMin().z) - Vec2(out);
        const Vec2 high = Vec2(bulk.GetMax().x, bulk.GetMax().z) + Vec2(out);
        for (float x = low.x; x <= high.x; x += STRIDE) {
            places.emplace_back(x, target.position.y, low.y);
            places.emplace_back(x, target.position.y, high.y);
        }
        for (float z = low.y + STRIDE; z < high.y; z += STRIDE) {
            places.emplace_back(low.x, target.position.y, z);
            places.emplace_back(high.x, target.position.y, z);
        }
    }
    return places;
}

/// The shortest path to one of the places from whose end he reaches the goal's thing, with nothing between.
NavMeshPath FindShortestPathBeside(Vec3 start, const PlayerRemote::Goal& target,
                                   const std::vector<Vec3>& places, const NavMeshFilter& filter,
                                   const PathTest& isFit, const PathMaker& makePath) {
    constexpr float SPOT_REACH = 0.5f;
    NavMeshPath shortest;
    float shortestLength = std::numeric_limits<float>::max();
    for (const Vec3 place : places) {
        const std::optional<Vec3> spot = NavMesh::SamplePosition(place, SPOT_REACH, filter);
        if (!spot) {
            continue;
        }
        NavMeshPath path = MakePath(start, *spot, filter, makePath);
        if (path.status != PathStatus::Complete || !EndsBeside(path, target) || !isFit(path)) {
            continue;
        }
        if (const float length = LengthOf(path); length < shortestLength) {
            shortestLength = length;
            shortest = std::move(path);
        }
    }
    return shortest;
}

/// A path that reaches a spot round the goal's thing from which he reaches it: a thing at the deck's edge, or
/// behind its neighbours as seen from the hero, is come up to from wherever its free side is, and one that
/// its neighbours leave free only by a corner, there.
NavMeshPath FindPathRoundTheThing(Vec3 start, const PlayerRemote::Goal& target, const NavMeshFilter& filter,
                                  const PathTest& isFit, const PathMaker& makePath = {}) {
    for (const auto& findPlaces : {FindPlacesAbout, FindPlacesAlongTheSides, FindPlacesRoundTheOutline}) {
        if (NavMeshPath path =
                FindShortestPathBeside(start, target, findPlaces(target), filter, isFit, makePath);
            path.IsFound()) {
            return path;
        }
    }
    return {};
}

/// Whether every step of the path is on the deck or the ground: the walker's own way may run nearer to a
/// thing than the dry one, which keeps farther from what stands on the deck.
bool StaysDry(const NavMeshPath& path, const NavMeshFilter& dryFilter) {
    constexpr float STEP = 0.25f;
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        const Vec3 from = path.corners[corner - 1];
        const Vec3 to = path.corners[corner];
        const int steps = static_cast<int>(Distance(from, to) / STEP) + 1;
        for (int step = 0; step <= steps; ++step) {
            if (!IsDry(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)),
                       dryFilter)) {
                return false;
            }
        }
    }
    return true;
}

/// Where on the raft a walk may end. The dry way runs a little past the floors, over a rim where the hero
/// stands on the planks' edge but counts as in the water, and is drawn back aboard as soon as he stops: no
/// walk ends there. Ashore, anywhere.
enum class Footing { Anywhere, AboardOrAfloat, Aboard };

bool HasFloor(Vector2i cell) {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const BoardCell* boardCell = raft ? raft->GetBoard().GetBoardCell(cell, true) : nullptr;
    return boardCell && boardCell->HasBase();
}

/// Whether the cell of the raft's board under the place has a floor: there the hero counts as out of the
/// water, and nowhere else, though the planks' edge may stand a little past the cell.
bool IsOverTheFloors(Vec3 place) {
    return HasFloor(ConstructionModelExtension::WorldToBoard(place));
}

/// The middles of the floors between the cells of the two places, by floors that share a side, fewest first;
/// none if no such row of floors joins them.
std::vector<Vec3> FindFloorsBetween(Vec3 from, Vec3 to) {
    using Key = std::pair<int, int>;
    const Vector2i first = ConstructionModelExtension::WorldToBoard(from);
    const Vector2i last = ConstructionModelExtension::WorldToBoard(to);
    std::map<Key, Vector2i> cameFrom{{{first.x, first.y}, first}};
    std::deque<Vector2i> open{first};
    while (!open.empty() && open.front() != last) {
        const Vector2i cell = open.front();
        open.pop_front();
        for (const Vector2i next :
             {cell + Vector2i{1, 0}, cell - Vector2i{1, 0}, cell + Vector2i{0, 1}, cell - Vector2i{0, 1}}) {
            if (HasFloor(next) && cameFrom.emplace(Key{next.x, next.y}, cell).second) {
                open.push_back(next);
            }
        }
    }
    std::vector<Vec3> middles;
    if (open.empty() || !HasFloor(first)) {
        return middles;
    }
    for (Vector2i cell = cameFrom.at({last.x, last.y}); cell != first; cell = cameFrom.at({cell.x, cell.y})) {
        middles.insert(middles.begin(), ConstructionModelExtension::BoardToWorld(cell));
    }
    return middles;
}

/// How far short of a walk's end on the raft the hero may stop.
constexpr float STOPPING_SHORT = PlayerRemote::DISTANCE_WHILE_WALKING_ON_RAFT + 0.05f;

/// The point so far back along the path from its end, or its start if it is shorter.
Vec3 FindPointBackFromTheEnd(const NavMeshPath& path, float distance) {
    for (std::size_t corner = path.corners.size() - 1; corner > 0; --corner) {
        const Vec3 from = path.corners[corner];
        const Vec3 to = path.corners[corner - 1];
        const float length = Distance(from, to);
        if (length >= distance) {
            return from + (to - from) * (distance / length);
        }
        distance -= length;
    }
    return path.corners.front();
}

/// Whether the floors lie under the place and a little round it, so that a shove from what he brushes past
/// does not put the hero off them.
bool IsWellOverTheFloors(Vec3 place) {
    constexpr float ROOM = 0.1f;
    return std::ranges::all_of(
        std::initializer_list<Vec3>{{0, 0, 0}, {ROOM, 0, 0}, {-ROOM, 0, 0}, {0, 0, ROOM}, {0, 0, -ROOM}},
        [place](Vec3 shift) { return IsOverTheFloors(place + shift); });
}

/// The walker's body as it brushes past what stands beside his way: the way's edge keeps nearer the things on
/// the deck than his side does, and they press him out of it.
struct Body {
    float radius = 0;
    LayerMask solids = ALL_LAYERS;
};

Body FindBody(const SceneNode& walker) {
    const auto* controller = walker.GetComponent<CharacterController>();
    return controller ? Body{controller->GetRadius(), Physics::GetCollisionMask(walker.GetLayer())} : Body{};
}

/// Where the body comes to rest about a place on the way: pushed out of the solid things that it would
/// overlap there, as when he squeezes between a station and the deck's edge by a lane narrower than he is.
Vec3 FindWhereTheBodyRests(Vec3 place, const Body& body) {
    if (body.radius <= 0) {
        return place;
    }
    Vec3 rest = place;
    for (const Collider* collider :
         Physics::OverlapSphere(place + axis::UP * KNEE_HEIGHT, body.radius, body.solids)) {
        if (!IsObstacle(*collider)) {
            continue;
        }
        const Vec3 away = Flattened(rest - collider->GetBounds().ClosestPoint(rest));
        if (const float gap = Length(away); gap > 0 && gap < body.radius) {
            rest += Normalized(away) * (body.radius - gap);
        }
    }
    return rest;
}

/// Whether the body, come to rest about the place, stands well over the floors.
bool RestsWellOverTheFloors(Vec3 place, const Body& body) {
    return IsWellOverTheFloors(FindWhereTheBodyRests(place, body));
}

/// Whether the path, once it has come over the floors, stays well over them: the dry way runs past them on
/// the rim, and between a station and the deck's edge it leaves the hero a lane so narrow that he is pressed
/// off the floors as he squeezes by.
bool KeepsToTheFloors(const NavMeshPath& path, const Body& body) {
    constexpr float STEP = 0.25f;
    bool isAboard = false;
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        const Vec3 from = path.corners[corner - 1];
        const Vec3 to = path.corners[corner];
        const int steps = static_cast<int>(Distance(from, to) / STEP) + 1;
        for (int step = 0; step <= steps; ++step) {
            const bool isOver = RestsWellOverTheFloors(
                from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)), body);
            if (isAboard && !isOver) {
                return false;
            }
            isAboard |= isOver;
        }
    }
    return true;
}

/// Whether the path ends where its footing asks. The hero stops a little short of the end, up to the nearness
/// at which a corner counts as reached, and stands on the floors only if they lie under that stretch too,
/// where his body comes to rest beside what he stops by. A walk that is to end aboard keeps to the floors on
/// its way as well.
bool EndsWithFooting(const NavMeshPath& path, Footing footing, const NavMeshFilter& dryFilter,
                     const Body& body) {
    if (footing == Footing::Anywhere || !path.IsFound()) {
        return path.IsFound();
    }
    const Vec3 end = path.corners.back();
    if (IsOverTheFloors(FindWhereTheBodyRests(end, body)) &&
        IsOverTheFloors(FindWhereTheBodyRests(FindPointBackFromTheEnd(path, STOPPING_SHORT), body))) {
        return footing == Footing::AboardOrAfloat || KeepsToTheFloors(path, body);
    }
    return footing == Footing::AboardOrAfloat && !IsDry(end, dryFilter);
}

/// A path by the filter from one place on the raft to another that keeps to the floors, if one does: the
/// shortest way cuts across the rim where the deck turns a corner, and then he goes by the middles of the
/// floors between.
NavMeshPath FindPathOverTheFloors(Vec3 from, Vec3 to, const NavMeshFilter& filter, const Body& body) {
    NavMeshPath path = NavMesh::CalculatePath(from, to, filter);
    if (!path.IsFound() || KeepsToTheFloors(path, body)) {
        return path;
    }
    std::vector<Vec3> stops = FindFloorsBetween(from, to);
    if (stops.empty()) {
        return path;
    }
    stops.push_back(to);
    NavMeshPath joined{.status = PathStatus::Complete, .corners = {from}};
    for (const Vec3 stop : stops) {
        const NavMeshPath leg = NavMesh::CalculatePath(joined.corners.back(), stop, filter);
        if (leg.status != PathStatus::Complete || leg.corners.empty()) {
            return path;
        }
        joined.corners.insert(joined.corners.end(), leg.corners.begin() + 1, leg.corners.end());
    }
    return joined;
}

/// A path that stays on the deck or the ground, to the goal or to a spot within reach of the goal's thing;
/// none when the dry way does not come so near it.
NavMeshPath FindDryPath(Vec3 start, const PlayerRemote::Goal& target, Vec3 attractionPoint,
                        const NavMeshFilter& dryFilter, Standing standing, Footing footing,
                        const Body& body) {
    const PathTest isFit = [&target, standing, footing, &dryFilter, &body](const NavMeshPath& path) {
        return EndsWithinReach(path, target, standing) && EndsWithFooting(path, footing, dryFilter, body);
    };
    const PathMaker overTheFloors = [&dryFilter, &body](Vec3 from, Vec3 to) {
        return FindPathOverTheFloors(from, to, dryFilter, body);
    };
    const PathMaker makePath = footing == Footing::Aboard ? overTheFloors : PathMaker{};
    // A thing boxed in by others is come up to on the deck beside it, not from the sea.
    if (NavMeshPath path = MakePath(start, target.position, dryFilter, makePath);
        (path.status == PathStatus::Complete ||
         (path.IsFound() && Distance(path.corners.back(), target.position) <= BESIDE_GOAL)) &&
        isFit(path)) {
        return path;
    }
    if (NavMeshPath path = FindPathBeside(start, target, attractionPoint, dryFilter, isFit, makePath);
        path.IsFound()) {
        return path;
    }
    return FindPathRoundTheThing(start, target, dryFilter, isFit, makePath);
}

/// Where the hero comes to rest at the end of a walk along the path on the raft: a little short of its end,
/// and from there on the rim, drawn straight back aboard.
Vec3 FindWhereTheWalkRests(const NavMeshPath& path) {
    const Vec3 stop = FindPointBackFromTheEnd(path, STOPPING_SHORT);
    const GameRaft* raft = InjectHelper::GetGameRaft();
    return IsOverTheFloors(stop) || !raft ? stop : raft->FindNearestPointAboard(stop).value_or(stop);
}

/// A path on the deck or its rim to the spot round the goal's thing from which, once he has come to rest, he
/// reaches it as the standing asks and stands nearest its side, the shorter of two as near. He is drawn back
/// aboard from wherever he stops on the rim, and there he stands by the thing he came for, not by the
/// neighbour that fills the floor beside it.
NavMeshPath FindRimPath(Vec3 start, const PlayerRemote::Goal& target, const NavMeshFilter& dryFilter,
                        Standing standing, const Body& body) {
    if (!target.node) {
        return FindDryPath(start, target, target.position, dryFilter, standing, Footing::Anywhere, body);
    }
    constexpr float SPOT_REACH = 0.5f;
    constexpr float AS_NEAR = 0.05f;
    const Bounds bulk = FindBulk(*target.node);
    NavMeshPath nearest;
    std::pair<float, float> nearestRank{std::numeric_limits<float>::max(), 0};
    for (const auto& findPlaces : {FindPlacesAbout, FindPlacesAlongTheSides, FindPlacesRoundTheOutline}) {
        for (const Vec3 place : findPlaces(target)) {
            const std::optional<Vec3> spot = NavMesh::SamplePosition(place, SPOT_REACH, dryFilter);
            if (!spot) {
                continue;
            }
            NavMeshPath path = NavMesh::CalculatePath(start, *spot, dryFilter);
            if (path.status != PathStatus::Complete || !EndsBeside(path, target)) {
                continue;
            }
            const Vec3 rest = FindWhereTheWalkRests(path);
            if (!IsStandingBy(rest, *target.node, standing)) {
                continue;
            }
            // Nearness counts in steps of a few centimetres, so that of two spots as near the shorter way
            // wins.
            const std::pair rank{std::round(DistanceFromSide(rest, bulk) / AS_NEAR), LengthOf(path)};
            if (rank < nearestRank) {
                nearestRank = rank;
                nearest = std::move(path);
            }
        }
    }
    return nearest;
}

/// A path by the walker's own way, over the deck, the ground and the water alike, that ends at the goal's
/// thing, and not at its neighbour; none if no such way is.
NavMeshPath FindWalkersPathToIt(Vec3 start, const PlayerRemote::Goal& target, Vec3 attractionPoint,
                                const NavMeshFilter& filter, Footing footing, const Body& body) {
    const NavMeshFilter dryFilter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
    const PathTest isAtIt = [&target, footing, &dryFilter, &body](const NavMeshPath& path) {
        return EndsWithinReach(path, target, Standing::AtIt) &&
               EndsWithFooting(path, footing, dryFilter, body);
    };
    if (NavMeshPath path = FindPathBeside(start, target, attractionPoint, filter, isAtIt); path.IsFound()) {
        return path;
    }
    return FindPathRoundTheThing(start, target, filter, isAtIt);
}

/// A path by the walker's own way, over the deck, the ground and the water alike, to the goal or near it.
NavMeshPath FindWalkersPath(Vec3 start, const PlayerRemote::Goal& target, Vec3 attractionPoint,
                            const NavMeshFilter& filter, Footing footing, const Body& body) {
    if (NavMeshPath path = FindWalkersPathToIt(start, target, attractionPoint, filter, footing, body);
        path.IsFound()) {
        return path;
    }
    if (NavMeshPath path = FindPathBeside(start, target, attractionPoint, filter); path.IsFound()) {
        return path;
    }
    const std::optional<Vec3> nearest = NavMesh::SamplePosition(target.position, SAMPLE_DISTANCE, filter);
    return nearest ? NavMesh::CalculatePath(start, *nearest, filter) : NavMeshPath{};
}

/// A path for a hero on the deck or the ground to where he reaches the thing, the first of these that is
/// found: at it, or else nearer it than anything else, on the floors and then on the planks' rim; within
/// reach on the floors, unless only a swim brings him within reach, when he would rather swim up to it than
/// stand at its neighbour on the deck; within reach on the rim; a swim up to it; within reach on the floors
/// after all. The rim is as dry as the deck, though he counts as afloat there: a machine moored at the deck's
/// edge, whose own floor another station fills, is reached from the rim spot nearest it beside that station,
/// and not by a swim.
NavMeshPath FindPathFromTheDeck(Vec3 start, const PlayerRemote::Goal& target, Vec3 attractionPoint,
                                bool isOnRaft, bool isOutInTheWater, const Body& body) {
    const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
    const NavMeshFilter dryFilter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
    const Footing aboard = isOnRaft ? Footing::Aboard : Footing::Anywhere;
    const auto onTheFloors = [&](Standing standing) {
        return FindDryPath(start, target, attractionPoint, dryFilter, standing, aboard, body);
    };
    const auto onTheRim = [&](Standing standing) {
        return isOnRaft ? FindRimPath(start, target, dryFilter, standing, body) : NavMeshPath{};
    };
    const auto swim = [&] {
        const Footing clearOfTheRim = isOnRaft ? Footing::AboardOrAfloat : Footing::Anywhere;
        return isOutInTheWater
                   ? FindWalkersPathToIt(start, target, attractionPoint, filter, clearOfTheRim, body)
                   : NavMeshPath{};
    };
    const std::function<NavMeshPath()> ways[] = {
        [&] { return onTheFloors(Standing::AtIt); },
        [&] { return onTheFloors(Standing::NearerIt); },
        [&] { return onTheRim(Standing::AtIt); },
        [&] { return onTheRim(Standing::NearerIt); },
        [&] { return isOutInTheWater ? NavMeshPath{} : onTheFloors(Standing::WithinReach); },
        [&] { return onTheRim(Standing::WithinReach); },
        swim,
        [&] { return isOutInTheWater ? onTheFloors(Standing::WithinReach) : NavMeshPath{}; },
    };
    for (const auto& way : ways) {
        if (NavMeshPath path = way(); path.IsFound()) {
            return path;
        }
    }
    return {};
}

/// A path to the goal, or to a point near it. One without corners leads straight there, and one that ends at
/// its start goes nowhere. He swims only where no dry way brings him within reach, and from the raft's deck
/// only where the deck leads him nowhere near the thing: one boxed in on the deck that he walks on he comes
/// up to over the deck, or stays where he is. A swimmer climbs aboard to use what the deck reaches, and uses
/// from the water only what stands out in it.
NavMeshPath FindPath(Vec3 start, const PlayerRemote::Goal& target, Vec3 attractionPoint, bool isOnRaft,
                     const Body& body) {
    const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
    const NavMeshFilter dryFilter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
    const Footing clearOfTheRim = isOnRaft ? Footing::AboardOrAfloat : Footing::Anywhere;
    // A swimmer's start would be taken to the deck beyond the railing, where no stroke brings him.
    const bool isDry = IsDry(start, dryFilter);
    const bool isOutInTheWater = target.node && IsReachedBySwimmingAlone(start, *target.node, dryFilter);
    if (isDry) {
        if (NavMeshPath path =
                FindPathFromTheDeck(start, target, attractionPoint, isOnRaft, isOutInTheWater, body);
            path.IsFound()) {
            return path;
        }
    } else if (isOnRaft && target.node) {
        if (NavMeshPath path =
                FindWalkersPathToIt(start, target, attractionPoint, filter, Footing::Aboard, body);
            path.IsFound()) {
            return path;
        }
    }
    NavMeshPath path = FindWalkersPath(start, target, attractionPoint, filter, clearOfTheRim, body);
    if (isDry && isOnRaft && !isOutInTheWater && !(path.IsFound() && StaysDry(path, dryFilter))) {
        return {.status = PathStatus::Partial, .corners = {start, start}};
    }
    return path;
}

} // namespace

PlayerRemote::Goal::Goal(SceneNode& target) : node(target), position(target.GetPosition()) {}

PlayerRemote::PlayerRemote(Container& container, UpdateProcessHelper::Factory& updaterFactory,
                           TouchListener& touchListener, IslandsController& islandsController)
    : _axes(container), _touchListener(touchListener), _islandsController(islandsController),
      _movementUpdater(updaterFactory.Create()), _pathUpdater(updaterFactory.Create()) {}

void PlayerRemote::Initialize() {
    GlobalEvents::Hero().PlayerDied.Add({this, &PlayerRemote::Stop});
    _touchListener.FingerMove.Add({this, &PlayerRemote::StopIfWalking});
    Scenes::OnUnloaded().Add({this, &PlayerRemote::StopIfWalking});
}

void PlayerRemote::MoveTo(SceneNode& objectToMove, const Goal& goal, Vec3 attractionPoint,
                          Predicate<> isTargetReached, bool updatePath, bool isToTheEnd) {
    if (_isLocked) {
        return;
    }
    _walker = objectToMove;
    _goal = goal;
    _attractionPoint = attractionPoint;
    _isTargetReached = std::move(isTargetReached);
    _distanceForPoint = _islandsController.IsOnIsland() && !isToTheEnd ? DISTANCE_WHILE_WALKING_ON_ISLAND
                                                                       : DISTANCE_WHILE_WALKING_ON_RAFT;
    _isWalking = true;
    _stalledSeconds = 0;

    UpdatePath();
    _movementUpdater->Start({this, &PlayerRemote::Move}, ProcessFlag::Player);
    _pathUpdater->Stop();
    if (updatePath) {
        _pathUpdater->Start({this, &PlayerRemote::UpdatePath}, ProcessFlag::Player, {}, PATH_UPDATE_PERIOD);
    }
}

void PlayerRemote::Stop() {
    _isWalking = false;
    _movementUpdater->Stop();
    _pathUpdater->Stop();
    _axes.Set({});
    Stopped.Invoke();
}

bool PlayerRemote::IsDestinationReached(float distance) const {
    return _path.IsOnLastCorner() && distance < _distanceForPoint;
}

void PlayerRemote::StopIfWalking() {
    if (_isWalking) {
        Stop();
    }
}

void PlayerRemote::Move(float dt) {
    if (!_walker) {
        Stop();
        return;
    }
    const Vec3 position = _walker->GetPosition();
    const Vec3 offset = _path.GetOffset(position, LocateGoal());
    // In a long frame one stride is wider than a corner, and the hero would dither about it for ever.
    const auto* controller = _walker->GetComponent<CharacterController>();
    const float halfStride = controller ? Length(Flattened(controller->GetVelocity())) * dt / 2 : 0;
    const float distance = Length(offset) - halfStride;

    // A walk bound for the deck does not end while he climbs its rim, where he still counts as in the water.
    const bool isAtLarge = !_isBoundAboard || IsOverTheFloors(position);
    if ((isAtLarge && _isTargetReached()) || IsDestinationReached(distance) || IsStalled(position, dt)) {
        TargetReached.Invoke();
        Stop();
        return;
    }
    if (distance < _distanceForPoint) {
        _path.Advance();
    }
    _axes.Set(_path.ToInput(offset));
}

bool PlayerRemote::IsStalled(Vec3 position, float dt) {
    // Measured along the path, so that a step back and forth counts for nothing.
    if (const float left = _path.GetDistanceLeft(position, _goal.position);
        left < _leastDistanceLeft - STALL_DISTANCE) {
        _leastDistanceLeft = left;
        _stalledSeconds = 0;
        return false;
    }
    _stalledSeconds += dt;
    return _stalledSeconds >= STALL_SECONDS;
}

void PlayerRemote::UpdatePath() {
    if (const Camera* camera = Camera::GetMain(); camera && _walker) {
        LocateGoal();
        _path.Follow(FindPath(_walker->GetPosition(), _goal, _attractionPoint,
                              !_islandsController.IsOnIsland(), FindBody(*_walker)),
                     camera->GetNode());
        _isBoundAboard =
            !_islandsController.IsOnIsland() && _path.GetEnd() && IsOverTheFloors(*_path.GetEnd());
        // A new path may be longer than the old: headway counts from here, but the time without it runs on.
        _leastDistanceLeft = _path.GetDistanceLeft(_walker->GetPosition(), _goal.position);
    }
}

Vec3 PlayerRemote::LocateGoal() {
    if (_goal.node) {
        _goal.position = _goal.node->GetPosition();
    }
    return _goal.position;
}

} // namespace tide
