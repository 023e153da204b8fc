#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/passes/MergedMeshes.h"

#include <map>
#include <memory>
#include <vector>

namespace tide {

class MeshRenderer;

/// Neighbouring meshes that are drawn alike, merged in world space. It is merged anew only when it is about
/// to be drawn and a member has come, gone or moved.
class MeshBatch {
public:
    /// What its members have in common.
    struct Key {
        std::shared_ptr<Material> material;
        int layer = 0;
        bool castsShadows = false;
        bool isSettled = false;
        int column = 0;
        int row = 0;

        auto operator<=>(const Key&) const = default;
    };

    [[nodiscard]] const Key& GetKey() const { return _key; }
    [[nodiscard]] const Bounds& GetBounds() const { return _bounds; }
    [[nodiscard]] const MeshRenderer& GetFirstMember() const { return *_members.front(); }
    [[nodiscard]] const std::vector<const MeshRenderer*>& GetMembers() const { return _members; }

    [[nodiscard]] MergedMeshes& GetSurface();
    /// See `Mesh::GetHull`.
    [[nodiscard]] MergedMeshes& GetHull();

private:
    friend class MeshBatcher;

    /// Geometry, and the stamps of the members it was merged from.
    struct Merged {
        MergedMeshes meshes;
        std::vector<std::uint64_t> stamps;
    };

    enum class Skin { Surface, Hull };
    MergedMeshes& Refresh(std::unique_ptr<Merged>& merged, Skin skin);

    Key _key;
    Bounds _bounds;
    std::vector<const MeshRenderer*> _members;
    std::vector<std::uint64_t> _stamps;
    std::unique_ptr<Merged> _surface;
    std::unique_ptr<Merged> _hull;
};

/// Sorts the enabled mesh renderers into batches, keeping those that stand still apart from those that move.
class MeshBatcher {
public:
    /// Once a frame, before anything is drawn.
    void Gather();

    [[nodiscard]] const std::vector<MeshBatch*>& GetBatches() const { return _batchesInUse; }
    /// The stamps of all that stands still and casts a shadow, in any material.
    [[nodiscard]] const std::vector<std::uint64_t>& GetSettledCasters() const { return _settledCasters; }

private:
    void Add(MeshRenderer& renderer);
    [[nodiscard]] static MeshBatch::Key GetKey(const MeshRenderer& renderer);

    std::map<MeshBatch::Key, MeshBatch> _batches;
    std::vector<MeshBatch*> _batchesInUse; ///< In the order of their first members.
    std::vector<std::uint64_t> _settledCasters;
};

} // namespace tide
