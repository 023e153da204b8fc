/*
 * Moves an upright capsule through convex solids by sweeping it in straight lines and adding what
 * it covers to `_travel`, while `_start` stays put. `Walk` gathers the solids, pushes the capsule
 * out of overlaps, crosses the level part of the motion, then rises or comes down. Every sweep
 * goes through `Advance`, which moves up to the nearest touch and reports it, and the callers
 * decide whether to slide, climb, land or undo. A trial move is undone by putting back a saved
 * `_travel`, since the capsule's place is derived from that alone.
 */
#include "engine/physics/Walker.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace tide {

namespace {

constexpr int MAX_DEFLECTIONS = 4;
constexpr float TOLERANCE = 1e-3f;
constexpr float MIN_MOTION = 1e-5f;
/// Ground this near below the feet is ground that it stands on.
constexpr float GROUND_PROBE = 0.01f;
/// How far it follows the ground down for each unit that it walks.
constexpr float CLING_SLOPE = 1.2f;

/// The upward part of the normal of the most level face that meets at the point of a touch.
float GetLevelness(const convex::Solid& solid, const convex::Separation& touch) {
    // A triangle may be wound either way, so the sign of its normal is dropped; `IsFoothold`
    // checks separately that the touch itself points upward.
    if (const auto* triangle = std::get_if<convex::Triangle>(&solid)) {
        return std::abs(triangle->GetNormal().y);
    }
    float levelness = touch.normal.y;
    if (const auto* box = std::get_if<convex::Box>(&solid)) {
        for (const Vec3& side : {axis::RIGHT, axis::UP, axis::FORWARD}) {
            const Vec3 face = box->rotation * side;
            const float facing = Dot(face, touch.normal);
            // A face square to the touch normal does not meet at the touch. For an unrotated box,
            // a side touch of (1, 0, 0) skips the top and gives 0, while an edge touch of (0.8,
            // 0.6, 0) counts the top and gives 1.
            if (std::abs(facing) > TOLERANCE) {
                levelness = std::max(levelness, facing > 0 ? face.y : -face.y);
            }
        }
    }
    return levelness;
}

Vec3 AlongPlane(Vec3 motion, Vec3 normal) {
    return motion - normal * Dot(motion, normal);
}

/// Rises with a slope, keeping heading and pace as seen from above.
Vec3 UpSlope(Vec3 motion, Vec3 normal) {
    // The height is chosen so that the result lies in the plane: level motion (1, 0, 0) on normal
    // (-0.6, 0.8, 0) becomes (1, 0.75, 0). The normal must point upward, which `Slide` ensures by
    // testing `IsGentle` first.
    const Vec3 level = Flattened(motion);
    return level - axis::UP * (Dot(level, normal) / normal.y);
}

} // namespace

// The slope limit is kept as the least upward part of a normal, so no angles are needed later: 45
// degrees gives about 0.706. The lower bound keeps it positive even for a limit of 90 degrees,
// which `UpSlope` needs for its division.
Walker::Walker(const convex::Capsule& capsule, float stepHeight, float slopeLimitDegrees)
    : _start(capsule), _stepHeight(stepHeight),
      _minGroundNormalY(std::max(std::cos(slopeLimitDegrees * DEG_TO_RAD) - TOLERANCE, TOLERANCE)) {}

// Takes the capsule's box halfway along and widens it by the whole motion, so it covers both ends:
// a box 1 wide moving 4 along x from 0 spans -0.5 to 4.5. The view is lazy and reads `_obstacles`
// as it is walked, hence the copy of `swept`. The deduced return type means that callers must come
// after this definition.
auto Walker::Near(Vec3 motion) const {
    Bounds swept = convex::GetBounds(GetCapsule().Moved(motion / 2.0f));
    swept.size += glm::abs(motion);
    return std::views::filter(_obstacles,
                              [swept](const Obstacle& obstacle) { return obstacle.bounds.Overlaps(swept); });
}

// Measured from `_start`, whatever has been travelled. `size` spans the whole box, so each margin
// is doubled to apply on both sides. With a level motion of 0.1, radius 0.3 and step height 0.4,
// the margins are 0.4 across and 0.4 + 0.4 + 0.13 = 0.93 upright.
Bounds Walker::GetReach(Vec3 motion) const {
    const float across = Length(motion) + _start.radius;
    const float upright = across + _stepHeight + GetClingDepth(motion);
    Bounds reach = convex::GetBounds(_start);
    reach.size += 2.0f * Vec3(across, upright, across);
    return reach;
}

bool Walker::Walk(Vec3 motion, bool wasGrounded, const std::vector<convex::Solid>& obstacles,
                  const std::vector<convex::Solid>& movers) {
    // Solids are appended and `_travel` carries on from its last value, so a walker serves for one
    // move.
    for (const convex::Solid& solid : obstacles) {
        _obstacles.push_back({solid, convex::GetBounds(solid)});
    }
    for (const convex::Solid& solid : movers) {
        _obstacles.push_back({solid, convex::GetBounds(solid), true});
    }
    LeaveOverlaps();
    Cross(Flattened(motion));
    // A rising capsule must not cling, or the ground probe would pull a jump straight back down.
    if (motion.y > 0) {
        Advance(axis::UP * motion.y);
        return false;
    }
    // Clinging is tried only if the fall did not land. One that was grounded looks further down,
    // so that it stays on a descending slope instead of hopping off it.
    return Fall(-motion.y) || Cling(wasGrounded ? GetClingDepth(motion) : GROUND_PROBE);
}

/// The edge of a level face bears the capsule too, although it touches the round foot at a slant.
bool Walker::IsFoothold(const convex::Solid& solid, const convex::Separation& touch) const {
    // A slanted touch must still point upward; otherwise a level ceiling, or the top of a box met
    // from the side, could pass as ground.
    return IsGentle(touch.normal) ||
           (touch.normal.y > TOLERANCE && GetLevelness(solid, touch) >= _minGroundNormalY);
}

float Walker::GetClingDepth(Vec3 motion) const {
    // A level motion of 0.1 gives 0.01 + 0.12 = 0.13.
    return GROUND_PROBE + Length(Flattened(motion)) * CLING_SLOPE;
}

void Walker::LeaveOverlaps() {
    for (int attempt = 0; attempt < MAX_DEFLECTIONS; ++attempt) {
        convex::Separation deepest;
        for (const Obstacle& obstacle : Near({})) {
            if (obstacle.isMover) {
                continue;
            }
            const convex::Separation separation = convex::Separate(GetCapsule(), obstacle.solid);
            // Only the deepest overlap is resolved in each round, because leaving it may also end
            // or change the others.
            deepest = separation.gap < deepest.gap ? separation : deepest;
        }
        if (deepest.gap > -TOLERANCE) {
            return;
        }
        // The gap is negative here, so subtracting moves along the normal: a gap of -0.2 shifts
        // the capsule 0.2 outward.
        _travel -= deepest.normal * deepest.gap;
    }
}

/// Moves in a straight line up to the first touch.
std::optional<Walker::Contact> Walker::Advance(Vec3 motion) {
    const convex::Capsule capsule = GetCapsule();
    const convex::Solid* nearest = nullptr;
    float share = 1;
    for (const Obstacle& obstacle : Near(motion)) {
        // The comparison is strict and starts at 1, so a touch at the very end of the motion is
        // not reported as a contact.
        if (const auto touch = convex::Sweep(capsule, motion, obstacle.solid); touch && *touch < share) {
            share = *touch;
            nearest = &obstacle.solid;
        }
    }
    _travel += motion * share;
    if (!nearest) {
        return std::nullopt;
    }
    // Measured after `_travel` has changed, so the normal and point belong to the place where the
    // capsule stopped.
    const convex::Separation touch = convex::Separate(GetCapsule(), *nearest);
    return Contact{share, touch.normal, touch.point.y, IsFoothold(*nearest, touch)};
}

/// Where a wall is in the way, takes a step up if that gets further than sliding along it.
void Walker::Cross(Vec3 motion) {
    const Vec3 before = _travel;
    if (!Slide(motion) || _stepHeight <= 0) {
        return;
    }
    // Both attempts start from the same place. The step must beat the slide along the wished
    // heading by more than `MIN_MOTION`, or the slide's result is put back.
    const Vec3 slid = std::exchange(_travel, before);
    if (!StepOver(motion) || Dot(_travel - slid, Normalized(motion)) <= MIN_MOTION) {
        _travel = slid;
    }
}

bool Walker::Slide(Vec3 motion) {
    const Vec3 wish = motion;
    bool hasMetWall = false;
    for (int deflection = 0; deflection < MAX_DEFLECTIONS && Length(motion) > MIN_MOTION; ++deflection) {
        const auto contact = Advance(motion);
        if (!contact) {
            break;
        }
        motion *= 1 - contact->share;
        if (IsGentle(contact->normal)) {
            motion = UpSlope(motion, contact->normal);
            continue;
        }
        hasMetWall = true;
        // Motion and normal are both levelled, so a face too steep to walk on acts as an upright
        // wall and cannot lift the capsule. Motion (1, 0, 0) against normal (-0.8, 0, 0.6) leaves
        // (0.36, 0, 0.48).
        motion = AlongPlane(Flattened(motion), Normalized(Flattened(contact->normal)));
        // In a corner the second wall can turn the motion back; stopping there keeps the capsule
        // from bouncing between the two.
        if (Dot(motion, wish) <= 0) {
            break;
        }
    }
    return hasMetWall;
}

bool Walker::StepOver(Vec3 motion) {
    const float footHeight = GetFootHeight();
    Advance(axis::UP * _stepHeight);
    Slide(motion);
    // Comes down by the height really gained, since a ceiling may cut the rise short and a slope
    // may add to it. With feet at 0, a step height of 0.4 and a ledge at 0.3, the way down ends at
    // 0.3 and is accepted. Touching nothing means there was no ledge, and `Cross` then restores
    // the slide.
    const auto landing = Advance(axis::UP * (footHeight - GetFootHeight()));
    return landing && landing->isFoothold && landing->height <= footHeight + _stepHeight + TOLERANCE;
}

bool Walker::Fall(float depth) {
    Vec3 motion = -axis::UP * depth;
    for (int deflection = 0; deflection < MAX_DEFLECTIONS; ++deflection) {
        const auto contact = Length(motion) > MIN_MOTION ? Advance(motion) : std::nullopt;
        if (!contact || contact->isFoothold) {
            return contact.has_value();
        }
        // What is left of the fall runs down the steep face: (0, -1, 0) on normal (0.8, 0.6, 0)
        // becomes (0.48, -0.64, 0).
        motion = AlongPlane(motion * (1 - contact->share), contact->normal);
    }
    // Wedged between steep faces, which hold it as well as a floor would.
    return true;
}

bool Walker::Cling(float depth) {
    const Vec3 before = _travel;
    const auto ground = Advance(-axis::UP * depth);
    if (ground && ground->isFoothold) {
        return true;
    }
    // With no foothold in reach the probe is undone, so walking off a ledge does not snap the
    // capsule downward.
    _travel = before;
    return false;
}

} // namespace tide
