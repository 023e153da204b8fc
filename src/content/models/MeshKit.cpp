/*
 * Collects coloured faces from a recipe and turns them into a flat-shaded mesh. A part is a
 * stretch of the kit's one face list, from its first face to the list's end, and its modifiers
 * edit those faces in place. Finish a part before beginning the next, or its later modifiers reach
 * the newer faces too. Normals are worked out from the corners on demand, so no modifier has to
 * maintain them.
 */
#include "content/models/MeshKit.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace tide {

namespace {

constexpr float TONE_VARIETY = 0.025f;
constexpr float WELD_DISTANCE = 1e-4f;

using Place = std::array<int, 3>;

/// The same for corners that meet.
Place PlaceOf(Vec3 corner) {
    // Whole steps can be compared exactly, where floats could not: 0.12344 and 0.12336 both become
    // 1234.
    const Vec3 steps = corner / WELD_DISTANCE;
    return {RoundToInt(steps.x), RoundToInt(steps.y), RoundToInt(steps.z)};
}

// The same name gives the same seed on each run: "ab" gives 97 * 131 + 98 = 12805. Long names wrap
// round.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    for (const char letter : name) {
        seed = seed * 131 + static_cast<unsigned char>(letter);
    }
    return seed;
}

/// Turns faces into triangles with as few vertices as flat shading allows: each face needs one corner of its
/// own to carry its colour and normal, and borrows the rest.
class Welder {
public:
    void Add(const MeshKit::Face& face) {
        std::vector<std::uint32_t> corners;
        for (const Vec3& corner : face.corners) {
            corners.push_back(Weld(corner));
        }
        const std::uint32_t carrier = ClaimFirstOf(corners);
        _vertices[carrier].color = face.color.Shaded(face.tone).Pack();
        _vertices[carrier].SetNormal(face.GetNormal());
        _vertices[carrier].glow = face.glows ? INT8_MAX : 0;
        // Fans out from the carrier, which fills a convex face: a quad gives corners 1, 2, 0 and
        // 2, 3, 0. The carrier comes last in each triangle.
        for (std::size_t next = 1; next + 1 < corners.size(); ++next) {
            _indices.insert(_indices.end(), {corners[next], corners[next + 1], carrier});
        }
    }

    Mesh Finish() { return {std::move(_vertices), std::move(_indices)}; }

private:
    std::uint32_t Append(Vec3 position) {
        _vertices.push_back({.position = position});
        _isClaimed.push_back(false);
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }

    std::uint32_t Weld(Vec3 position) {
        const auto [entry, isNew] = _welded.try_emplace(PlaceOf(position));
        if (isNew) {
            entry->second = Append(position);
        }
        return entry->second;
    }

    /// Brings an unclaimed corner to the front, making one if need be.
    std::uint32_t ClaimFirstOf(std::vector<std::uint32_t>& corners) {
        const auto free = std::ranges::find_if(corners, [this](auto corner) { return !_isClaimed[corner]; });
        if (free == corners.end()) {
            // The twin stays out of _welded, so later faces still meet at the first vertex.
            corners.front() = Append(_vertices[corners.front()].position);
        } else {
            // Rotating, unlike swapping, keeps the order round the face, which decides the way it
            // faces.
            std::ranges::rotate(corners, free);
        }
        _isClaimed[corners.front()] = true;
        return corners.front();
    }

    std::vector<MeshVertex> _vertices;
    std::vector<bool> _isClaimed;
    std::vector<std::uint32_t> _indices;
    std::map<Place, std::uint32_t> _welded;
};

} // namespace

Vec3 MeshKit::Face::GetCenter() const {
    Vec3 sum;
    for (const Vec3& corner : corners) {
        sum += corner;
    }
    return sum / static_cast<float>(corners.size());
}

// Each cross product is twice its triangle's area long, so larger triangles weigh more in a bent
// face. A face without area counts as facing up, which avoids a division by zero.
Vec3 MeshKit::Face::GetNormal() const {
    Vec3 area;
    for (std::size_t next = 1; next + 1 < corners.size(); ++next) {
        area += Cross(corners[next] - corners[0], corners[next + 1] - corners[0]);
    }
    return SqrLength(area) > 0 ? glm::normalize(area) : axis::UP;
}

std::shared_ptr<const Mesh> MeshKit::Shared(std::string_view name, const Recipe& recipe) {
    return Mesh::Shared(name, [&] {
        MeshKit kit(SeedOf(name));
        recipe(kit);
        Mesh mesh = kit.Build();
        if (kit._buildsLight) {
            // Starts from the same seed, so both meshes match for as long as the recipe draws its
            // random numbers in the same order.
            MeshKit light(SeedOf(name));
            light._isLight = true;
            recipe(light);
            mesh.SetLighter(light.Build());
        }
        return mesh;
    });
}

MeshKit::Part MeshKit::Add(const Recipe& recipe) {
    const Part part = Begin();
    recipe(*this);
    return part;
}

// A quad with two neighbouring corners in one place becomes a triangle. What keeps fewer than
// three corners is dropped silently, and draws no random tone.
void MeshKit::AddFace(std::vector<Vec3> corners, Color color) {
    const auto meet = [](Vec3 a, Vec3 b) { return Distance(a, b) < WELD_DISTANCE; };
    corners.erase(std::unique(corners.begin(), corners.end(), meet), corners.end());
    if (corners.size() > 1 && meet(corners.front(), corners.back())) {
        corners.pop_back();
    }
    if (corners.size() >= 3) {
        _faces.push_back({std::move(corners), color, 1 + Random(-TONE_VARIETY, TONE_VARIETY)});
    }
}

Mesh MeshKit::Build() const {
    // The camera looks down, so with the highest faces first what they hide is never shaded.
    std::multimap<float, const Face*, std::greater<>> fromTheTop;
    // Faces of equal height keep the order in which they were added, so the result is repeatable.
    for (const Face& face : _faces) {
        fromTheTop.emplace(face.GetCenter().y, &face);
    }
    Welder welder;
    for (const auto& [height, face] : fromTheTop) {
        welder.Add(*face);
    }
    return welder.Finish();
}

SceneNode& AddModel(SceneNode& parent, std::string_view name, const MeshKit::Recipe& recipe, Vec3 position) {
    SceneNode& node = parent.AddChild(std::string(name), position);
    node.AddComponent<MeshRenderer>(MeshKit::Shared(name, recipe));
    return node;
}

// Parts

std::span<MeshKit::Face> MeshKit::Part::GetFaces() const {
    return std::span(_kit->_faces).subspan(_first);
}

MeshKit::Part MeshKit::Part::Warp(const std::function<Vec3(Vec3)>& move) {
    for (Face& face : GetFaces()) {
        std::ranges::transform(face.corners, face.corners.begin(), move);
    }
    return *this;
}

MeshKit::Part MeshKit::Part::At(Vec3 offset) {
    return Warp([offset](Vec3 corner) { return corner + offset; });
}

MeshKit::Part MeshKit::Part::Turn(float x, float y, float z) {
    return Warp([turn = Euler(x, y, z)](Vec3 corner) { return turn * corner; });
}

MeshKit::Part MeshKit::Part::Aim(Vec3 direction) {
    return Warp([turn = FromToRotation(axis::UP, direction)](Vec3 corner) { return turn * corner; });
}

MeshKit::Part MeshKit::Part::Scale(float x, float y, float z) {
    // An odd number of negative factors turns faces inside out, and reversing their corners undoes
    // that. Two negatives only make a half turn.
    if (x * y * z < 0) {
        for (Face& face : GetFaces()) {
            std::ranges::reverse(face.corners);
        }
    }
    return Warp([scale = Vec3(x, y, z)](Vec3 corner) { return corner * scale; });
}

// Narrows about the y axis, so it belongs before a sideways At. A factor of 0.88 keeps the bottom,
// and draws a radius of 0.34 in to 0.2992 at the top.
MeshKit::Part MeshKit::Part::Taper(float factor) {
    float bottom = std::numeric_limits<float>::max();
    float top = -bottom;
    for (const Face& face : GetFaces()) {
        for (const Vec3& corner : face.corners) {
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
    }
    return Warp([=](Vec3 corner) {
        const float width = Lerp(1, factor, InverseLerp(bottom, top, corner.y));
        return corner * Vec3(width, 1, width);
    });
}

MeshKit::Part MeshKit::Part::Jitter(float distance) {
    // Corners that meet share one offset, or the faces would tear apart. The map is captured by
    // reference because Warp copies the function for each face.
    std::map<Place, Vec3> offsets;
    return Warp([&](Vec3 corner) {
        const auto [entry, isNew] = offsets.try_emplace(PlaceOf(corner));
        if (isNew) {
            entry->second = Vec3{_kit->Random(-1, 1), _kit->Random(-1, 1), _kit->Random(-1, 1)} * distance;
        }
        return corner + entry->second;
    });
}

MeshKit::Part MeshKit::Part::Top(Color color) {
    // Within about 41 degrees of straight up, as the part is turned when this is called.
    constexpr float LEAST_UPWARD = 0.75f;
    for (Face& face : GetFaces()) {
        if (face.GetNormal().y > LEAST_UPWARD) {
            face.color = color;
        }
    }
    return *this;
}

MeshKit::Part MeshKit::Part::Paint(const std::function<Color(Vec3, Vec3)>& colorOf) {
    for (Face& face : GetFaces()) {
        face.color = colorOf(face.GetCenter(), face.GetNormal());
    }
    return *this;
}

MeshKit::Part MeshKit::Part::Mottle(float amount) {
    for (Face& face : GetFaces()) {
        // Called after Around, this gives each copy its own tones; called before, the copies share
        // them.
        face.tone *= 1 + _kit->Random(-amount, amount);
    }
    return *this;
}

MeshKit::Part MeshKit::Part::Glow() {
    for (Face& face : GetFaces()) {
        face.glows = true;
    }
    return *this;
}

MeshKit::Part MeshKit::Part::NoBottom() {
    constexpr float LEAST_DOWNWARD = -0.8f;
    // The kept faces slide forward, and the part's end is also the end of the kit's list, so the
    // leftovers can be cut off there.
    const auto removed = std::ranges::remove_if(
        GetFaces(), [](const Face& face) { return face.GetNormal().y < LEAST_DOWNWARD; });
    _kit->_faces.resize(_kit->_faces.size() - removed.size());
    return *this;
}

MeshKit::Part MeshKit::Part::AddCopies(int count, const std::function<void(Part, int)>& place) {
    // Copied out first, as growing _faces may move it in memory and leave the span dangling.
    const std::vector<Face> original(GetFaces().begin(), GetFaces().end());
    for (int number = 1; number <= count; ++number) {
        const Part copy = _kit->Begin();
        _kit->_faces.insert(_kit->_faces.end(), original.begin(), original.end());
        // Placed before the next copy is begun, while this part still covers one copy alone.
        place(copy, number);
    }
    return *this;
}

MeshKit::Part MeshKit::Part::MirrorX() {
    return AddCopies(1, [](Part copy, int) { copy.Scale(-1, 1, 1); });
}

MeshKit::Part MeshKit::Part::MirrorZ() {
    return AddCopies(1, [](Part copy, int) { copy.Scale(1, 1, -1); });
}

MeshKit::Part MeshKit::Part::Around(int count) {
    // The count includes the original: Around(3) adds copies at 120 and 240 degrees, Around(1)
    // none.
    return AddCopies(count - 1, [count](Part copy, int number) {
        copy.Turn(0, 360 * static_cast<float>(number) / static_cast<float>(count), 0);
    });
}

MeshKit::Part MeshKit::Part::Repeat(int count, Vec3 step) {
    // Steps are measured from the original. After MirrorX, Repeat(3) repeats the pair, making six.
    return AddCopies(count - 1,
                     [step](Part copy, int number) { copy.At(step * static_cast<float>(number)); });
}

} // namespace tide
