#pragma once

#include "engine/base/Random.h"
#include "engine/scene/SceneNode.h"

#include <string_view>

namespace tide {

class Driver;

/// The few steps in a row that chance alone would seldom take: hooking, building, fighting, travelling. They
/// are made by taps and keys, and given up as soon as something is in the way.
class Errands {
public:
    Errands(Driver& driver, RandomGenerator& random) : _driver(driver), _random(random) {}

    /// One of those that suit the hero's whereabouts.
    void RunOne();
    /// Taps one of the controls whose paths end so, and gives the game a moment. False if none is in reach.
    bool TapAny(std::string_view pathSuffix);
    /// Steers straight at it, with a step aside when something is in the way.
    void WalkTo(Ref<SceneNode> goal, float distance);
    void Step(Vec3 direction);
    /// Walks up to a passage and on through it, and keeps walking the same way well after coming out.
    void WalkOnThrough(Ref<SceneNode> passage);

private:
    void HookLoot();
    void Fish();
    /// Walks one way until the hero could cast the rod, or has walked into the sea.
    void WalkToTheEdge();
    void Build();
    void UseConstruction();
    /// Fills the engine's tank, which another sea's trip takes from.
    void Refuel();
    void Embark();
    void UseMap();
    void Fight();
    void UseIslandObject();
    void LeaveIsland();

    /// Holds the keys that walk that way, the nearest of the eight, for so long.
    void Walk(Vec3 direction, double seconds);
    void Hold(std::string_view pathSuffix, double seconds);
    void TapNear(const SceneNode& node);

    /// The nearer of two that are picked at random of those wanted; null if there is none.
    template <class T> SceneNode* PickNodeWith(bool (*isWanted)(const T&) = [](const T&) { return true; });

    Driver& _driver;
    RandomGenerator& _random;
};

} // namespace tide
