/*
 * Pairs a mesh with a material for a node, and keeps track of whether that material is shared or
 * the renderer's own. The mesh may be null, but the default stands in for a null material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"

namespace tide {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : _mesh(std::move(mesh)), _material(material ? std::move(material) : Material::GetDefault()) {}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    if (mesh != _mesh) {
        _mesh = std::move(mesh);
        // The node has not moved, so without this the next look would still count as still.
        _stillness.Disturb();
    }
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (material != _material) {
        _material = material ? std::move(material) : Material::GetDefault();
        // What was just set may be worn by others, so the next `GetMaterial` copies again.
        _ownsMaterial = false;
    }
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
    if (!_ownsMaterial) {
        _material = _material->Copy();
        _ownsMaterial = true;
    }
    return _material;
}

Bounds MeshRenderer::GetBounds() const {
    return (_mesh ? _mesh->GetBounds() : Bounds{}).Transformed(GetNode().GetWorldMatrix());
}

} // namespace tide
