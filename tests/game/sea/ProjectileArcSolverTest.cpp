/*
 * Solves throws at still and moving targets, then replays the returned launch velocity and gravity
 * to see where the projectile really goes.
 */
#include "game/sea/ProjectileArcSolver.h"

#include <gtest/gtest.h>

namespace tide {

namespace {

constexpr Vec3 HAND{1, 1.2f, -2};
constexpr float SPEED = 9;
constexpr float PEAK = 1.5f;

TEST(ProjectileArcSolverTest, TheArcPassesItsPeakAndMeetsTheTargetWhereItWillBe) {
    const Vec3 target{5, -0.5f, 3};
    for (const Vec3 drift : {Vec3(), Vec3(0, 0, -1.5f), Vec3(3, 0, 4)}) {
        const auto arc = ProjectileArcSolver::SolveArc(HAND, SPEED, target, drift, PEAK);
        ASSERT_TRUE(arc);
        const auto at = [&](float time) {
            return HAND + arc->launchVelocity * time - axis::UP * arc->gravity * time * time / 2.0f;
        };
        // The speed counts along the ground only, so flight time is the flat distance divided by
        // it; height plays no part.
        const float time = Length(Flattened(arc->landingPoint - HAND)) / SPEED;
        EXPECT_LT(Distance(at(time), target + drift * time), 1e-3f);
        EXPECT_NEAR(at(time / 2).y, HAND.y + PEAK, 1e-3f);
    }
}

TEST(ProjectileArcSolverTest, AFastTargetThatComesNearerIsMetAtTheEarlierChance) {
    // The target meets the throw when 12 - 4t = 2t, at t = 2 and z = 4. Chasing it after it has
    // passed gives t = 6 and z = -12, the later chance.
    const auto arc = ProjectileArcSolver::SolveArc({}, 2, {0, 0, 12}, {0, 0, -4}, PEAK);
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->landingPoint.z, 4, 1e-4f);
}

TEST(ProjectileArcSolverTest, ThereIsNoArcToATargetThatFleesOrIsAlreadyInHand) {
    EXPECT_FALSE(ProjectileArcSolver::SolveArc({}, SPEED, {0, 0, 5}, {0, 0, SPEED + 1}, PEAK));
    EXPECT_FALSE(ProjectileArcSolver::SolveArc({}, SPEED, {0, 0, 5}, {0, 0, SPEED}, PEAK));
    EXPECT_FALSE(ProjectileArcSolver::SolveArc(HAND, SPEED, HAND, {}, PEAK));
}

} // namespace

} // namespace tide
