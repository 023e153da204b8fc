#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Roster.h"
#include "engine/render/Stillness.h"

#include <memory>

namespace tide {

class Mesh;

/// Shows a mesh at its node, or on low quality the mesh's lighter build. Meshes that stand still are merged
/// into cached batches without being asked.
class MeshRenderer : public Rostered<MeshRenderer> {
public:
    /// With no material it wears `Material::GetDefault`.
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = {}, std::shared_ptr<Material> material = {});

    [[nodiscard]] const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    /// The material as it is, which other renderers may wear too. Never null: null sets the default.
    [[nodiscard]] const std::shared_ptr<Material>& GetSharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// A material of this renderer's own: the first call puts a copy in place of the shared one.
    const std::shared_ptr<Material>& GetMaterial();

    /// In the world.
    [[nodiscard]] Bounds GetBounds() const;

    bool castsShadows = true;

private:
    friend class MeshBatcher;

    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    Stillness _stillness;
    Bounds _seenBounds;               ///< As the batcher last saw them.
    const Mesh* _shownMesh = nullptr; ///< The build that the batcher last showed.
};

} // namespace tide
