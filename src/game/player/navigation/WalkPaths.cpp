#include "game/player/navigation/WalkPaths.h"

#include "game/player/navigation/RaftFooting.h"
#include "game/player/navigation/Reaching.h"
#include "game/world/NavMeshHelper.h"

#include <functional>
#include <limits>
#include <vector>

/// The search for a walk's path: straight to the goal, beside it, round it by its free sides, over the deck,
/// on its rim or through the water, each tried in turn until one ends where the hero reaches the thing.
namespace tide::walking {

namespace {

constexpr int GOAL_SHIFTS = 10;
constexpr float GOAL_SHIFT_STEP = 0.2f;
constexpr float SAMPLE_DISTANCE = 2;
/// From the middle of a station to where its user stands.
constexpr float BESIDE_GOAL = 1.3f;

/// Whether the path reaches the goal, or a point beside the goal's thing from which he reaches it.
bool EndsBeside(const NavMeshPath& path, const PlayerRemote::Goal& target) {
    return path.IsFound() && (!target.node || IsBeside(path.corners.back(), *target.node));
}

/// Whether the path ends where the hero reaches the goal's thing, and stands at it if so asked.
bool EndsWithinReach(const NavMeshPath& path, const PlayerRemote::Goal& target, Standing standing) {
    if (!path.IsFound() || !target.node) {
        return path.IsFound();
    }
    return IsStandingBy(path.corners.back(), *target.node, standing);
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

/// Whether the path leads all the way to the goal, or stops short of it no farther off than a station's user
/// stands from it.
bool ReachesOrStopsBeside(const NavMeshPath& path, const PlayerRemote::Goal& target) {
    return path.status == PathStatus::Complete ||
           (path.IsFound() && Distance(path.corners.back(), target.position) <= BESIDE_GOAL);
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
        ReachesOrStopsBeside(path, target) && isFit(path)) {
        return path;
    }
    if (NavMeshPath path = FindPathBeside(start, target, attractionPoint, dryFilter, isFit, makePath);
        path.IsFound()) {
        return path;
    }
    return FindPathRoundTheThing(start, target, dryFilter, isFit, makePath);
}

/// A path on the deck or its rim to the spot round the goal's thing from which, once he has come to rest, he
/// reaches it as the standing asks and stands nearest its side, the shorter of two as near. The spots are
/// sought on the rim as well, and the walk ends where he would be drawn back aboard from there: he stands by
/// the thing he came for, not by the neighbour that fills the floor beside it, and never steps off the deck.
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
    return nearest.IsFound() ? KeepOverTheFloors(nearest) : nearest;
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

} // namespace

NavMeshPath FindWalkPath(Vec3 start, const PlayerRemote::Goal& target, Vec3 attractionPoint, bool isOnRaft,
                         const Body& body) {
    const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
    const NavMeshFilter dryFilter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
    const Footing clearOfTheRim = isOnRaft ? Footing::AboardOrAfloat : Footing::Anywhere;
    // A swimmer's start would be taken to the deck beyond the railing, where no stroke brings him. A hero
    // over the floors is aboard even when he stands squeezed between two stations, farther from the dry way
    // than it keeps from them.
    const bool isDry = IsDry(start, dryFilter) || (isOnRaft && IsOverTheFloors(start));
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

} // namespace tide::walking
