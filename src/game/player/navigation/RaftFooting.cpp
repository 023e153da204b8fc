#include "game/player/navigation/RaftFooting.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/core/InjectHelper.h"
#include "game/player/navigation/PlayerRemote.h"
#include "game/player/navigation/Reaching.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>
#include <vector>

namespace tide::walking {

namespace {

bool HasFloor(Vector2i cell) {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const BoardCell* boardCell = raft ? raft->GetBoard().GetBoardCell(cell, true) : nullptr;
    return boardCell && boardCell->HasBase();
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

/// How far short of a walk's end on the raft the hero may stop: he goes all the way, but for the half stride
/// that would take him no nearer, which at a run in a long frame of a slow device comes to some 8 cm.
constexpr float STOPPING_SHORT = PlayerRemote::END_NEARNESS + 0.08f;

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

/// Whether every step of the straight way between the two places is over the floors.
bool IsLegOverTheFloors(Vec3 from, Vec3 to) {
    constexpr float STEP = 0.1f;
    const int steps = static_cast<int>(Distance(from, to) / STEP) + 1;
    for (int step = 0; step <= steps; ++step) {
        if (!IsOverTheFloors(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)))) {
            return false;
        }
    }
    return true;
}

/// Whether every step of the path is over the floors.
bool IsWhollyOverTheFloors(const NavMeshPath& path) {
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        if (!IsLegOverTheFloors(path.corners[corner - 1], path.corners[corner])) {
            return false;
        }
    }
    return true;
}

} // namespace

Body FindBody(const SceneNode& walker) {
    const auto* controller = walker.GetComponent<CharacterController>();
    return controller ? Body{controller->GetRadius(), Physics::GetCollisionMask(walker.GetLayer())} : Body{};
}

bool IsOverTheFloors(Vec3 place) {
    return HasFloor(ConstructionModelExtension::WorldToBoard(place));
}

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

Vec3 FindWhereTheWalkRests(const NavMeshPath& path) {
    const Vec3 stop = FindPointBackFromTheEnd(path, STOPPING_SHORT);
    const GameRaft* raft = InjectHelper::GetGameRaft();
    return IsOverTheFloors(stop) || !raft ? stop : raft->FindNearestPointAboard(stop).value_or(stop);
}

NavMeshPath KeepOverTheFloors(const NavMeshPath& path) {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    if (!raft || !path.IsFound() || path.corners.size() < 2 || !IsOverTheFloors(path.corners.front()) ||
        IsWhollyOverTheFloors(path)) {
        return path;
    }
    const Vec3 rest = FindWhereTheWalkRests(path);
    if (!IsOverTheFloors(rest)) {
        return path;
    }
    std::vector<Vec3> points(path.corners.begin() + 1, path.corners.end() - 1);
    for (Vec3& point : points) {
        point = IsOverTheFloors(point) ? point : raft->FindNearestPointAboard(point).value_or(point);
    }
    points.push_back(rest);
    NavMeshPath aboard{.status = path.status, .corners = {path.corners.front()}};
    for (const Vec3 point : points) {
        if (!IsLegOverTheFloors(aboard.corners.back(), point)) {
            const std::vector<Vec3> middles = FindFloorsBetween(aboard.corners.back(), point);
            aboard.corners.insert(aboard.corners.end(), middles.begin(), middles.end());
        }
        aboard.corners.push_back(point);
    }
    return aboard;
}

} // namespace tide::walking
