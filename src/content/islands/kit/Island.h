#pragma once

#include "content/islands/kit/Landscape.h"
#include "content/models/MeshKit.h"
#include "content/scenes/GameplayScene.h"
#include "game/world/objects/SceneObjectBeh.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace tide {

class IslandSceneManager;
class PlayerSpawnerBeh;
struct ParticleSettings;

/// A place on the ground. With no yaw, a thing faces the camera.
struct Spot {
    float x = 0;
    float z = 0;
    float yaw = 0;
    float scale = 1;
};

/// How far from the middle a round obstacle of that radius and those beside it reach.
float GetReachOf(float solidRadius, const std::vector<Vec3>& sideSolids);

/// Something that is only looked at.
struct Prop {
    std::string name; ///< Of its mesh, so unique in the game.
    MeshKit::Recipe recipe;
    float solidRadius = 0; ///< 0 lets everyone walk through.
    /// Round obstacles beside the middle one, for what spreads wider on one side: x, z and radius, in the
    /// prop's own space.
    std::vector<Vec3> sideSolids;
    bool isSpringy = false; ///< Wobbles when the hero brushes against it.
    /// A box obstacle, for what lies long and low, where a row of round ones would leave notches between them
    /// that catch a walker: its size, none when empty, and its middle on the ground, in the prop's own space.
    Vec3 solidBox;
    Vec2 solidBoxAt;
    /// Solids round what it draws at a walker's height, besides any others: for what is neither round nor
    /// boxy, where round solids and boxes would stand out past it or leave a notch between them.
    bool isSolidAsDrawn = false;

    /// How far from its middle its obstacles reach, at its own scale.
    [[nodiscard]] float GetSolidReach() const;
};

/// The kinds of ground that props are scattered on.
enum class Zone { Shallows, Beach, Turf };

/// An island's scene while it is being laid out: the ground, the hero's way in and out, and the list of saved
/// objects. An object's id in the save is its turn among the `AddObject` calls, so new ones always go last.
class Island {
public:
    Island(Scene& scene, Landscape landscape);

    const GameplayScene gameplay;
    const IslandGround ground;

    /// Where the hero arrives and may leave, and where he finds his death bag. His boat lies at `boat`.
    void AddLanding(Spot spot, Spot boat);
    /// Where the hero arrives in a scene that has no landing, and where he finds his death bag: by default a
    /// little beyond him, or at `bagAt` where that leaves more room round it.
    void SetSpawnPoint(Spot spot, std::optional<Vec2> bagAt = {});
    /// Where an entrance in another scene may send him.
    void AddArrival(std::string name, Spot spot);
    /// The ring painted on the ground where the hero may leave the scene, as at a landing.
    SceneNode& PaintWayOut(std::string name, Spot spot);
    /// The outer radius of that ring.
    static constexpr float WAY_OUT_RADIUS = 2;

    /// An empty node on the ground, with that much room kept free of scattered props.
    SceneNode& AddNode(std::string name, Spot spot, float room = 0);
    /// A saved object of the class `T` on a node of its own. The name is also its system name.
    template <class T> T& AddObject(const std::string& name, Spot spot, float room = 1) {
        T& object = AddNode(name, spot, room).AddComponent<T>();
        Enlist(object);
        return object;
    }
    /// Lists an object whose node is already in the scene.
    void Enlist(SceneObjectBeh& object);

    SceneNode& Place(const Prop& prop, Spot spot);
    void PlaceAll(const Prop& prop, const std::vector<Spot>& spots);
    /// A row through the points, about `spacing` apart: a wall or a fence.
    void PlaceAlong(const Prop& prop, const std::vector<Vec2>& points, float spacing);
    /// On the water line, however deep the sea is there.
    SceneNode& PlaceAfloat(const Prop& prop, Spot spot);
    /// Strews up to `count` over what is still free, so do it last. They lie the same way at every visit.
    void Scatter(const Prop& prop, int count, Zone zone);

private:
    struct Claim {
        Vec2 center;
        float radius;
    };

    [[nodiscard]] bool IsFree(Vec2 point, float radius, Zone zone) const;

    IslandSceneManager& _manager;
    PlayerSpawnerBeh& _spawner;
    std::vector<Claim> _claims;
    RandomGenerator _random;
};

/// Particles that are born about the spot that the camera looks at: snow, embers, spores.
void AddDrift(Island& island, const ParticleSettings& settings);

/// Adds a child that nobody can walk through, or plan a way through, while it is active.
SceneNode& AddObstacle(SceneNode& parent, Vec3 size);
SceneNode& AddObstacle(SceneNode& parent, float radius);

/// Box obstacles round what the parent's models draw at a walker's height, seen from above: round the convex
/// hull of the points there that `isPart` keeps (all of them when it is empty), in the parent's own space.
/// One box lies inward from each side of the hull, so that a walker is stopped at the drawn face wherever he
/// meets it, and slides along it from either side with no notch between two solids to catch him.
void AddObstaclesAsDrawn(SceneNode& parent, const std::function<bool(Vec2)>& isPart = {});

} // namespace tide
