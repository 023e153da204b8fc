/*
 * Places a construction's node and changes the materials on its meshes through a helper. The mesh
 * list is gathered on first need or handed in, and each mesh's material is recorded at that moment
 * as its own. Greying and resetting both rely on that record, so new meshes must be wearing their
 * own materials when they are handed over.
 */
#include "game/raft/rendering/ConstructionRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/ConstructionTabs.h"
#include "game/raft/rendering/ConstructionRendererHelper.h"

#include <algorithm>

namespace tide {

// Must come before ShowInValidationMode and SetActive, which use the helper untested.
void ConstructionRenderer::Init(ConstructionRendererHelper& helper) {
    _helper = helper;
}

void ConstructionRenderer::ApplyPosition(const std::shared_ptr<GameConstruction>& construction) {
    SetCurrentConstruction(construction);
    GetNode().SetPosition(construction->GetWorldPosition());
    // Sent last, so listeners find the node already in place. They receive the grid cell, not the
    // world position.
    _onMoved.Invoke(construction->GetPosition());
}

void ConstructionRenderer::ApplyRotation(const GameConstruction& construction) {
    GetNode().SetLocalEuler(
        ConstructionModelExtension::GetWorldRotation(*construction.GetModel(), construction.GetRotation()));
}

void ConstructionRenderer::ShowInValidationMode(GameConstruction& construction) {
    for (const Ref<MeshRenderer>& renderer : GetMeshRenderers()) {
        _helper->Handle(construction, *renderer);
    }
}

void ConstructionRenderer::SetActive(bool isActive) {
    for (const Ref<MeshRenderer>& renderer : GetMeshRenderers()) {
        // A mesh with no recorded material is skipped, because the helper needs the original to
        // work from.
        const auto own = std::ranges::find(_defaultMaterials, renderer, &DefaultMaterial::renderer);
        if (own != _defaultMaterials.end()) {
            _helper->SetActive(*renderer, own->material, isActive);
        }
    }
}

void ConstructionRenderer::ResetRenderer() {
    _isConstructionActive = true;
    for (const auto& [renderer, material] : _defaultMaterials) {
        // Meshes destroyed since they were recorded are passed over.
        if (renderer) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void ConstructionRenderer::EnableOutline(bool enable) {
    for (OutlineBeh* outline : GetNode().GetComponentsInChildren<OutlineBeh>()) {
        outline->SetEnabled(enable);
    }
}

ConstructionRenderer::MeshRenderers ConstructionRenderer::GetMeshRenderers() {
    // Destroyed meshes are dropped first. If none remain, the node is searched again, which also
    // records the materials anew.
    std::erase(_meshRenderers, nullptr);
    if (_meshRenderers.empty()) {
        SetNewMeshRenderers(GetNode().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive));
    }
    return _meshRenderers;
}

void ConstructionRenderer::SetNewMeshRenderers(const std::vector<MeshRenderer*>& renderers) {
    // Ignoring an empty list keeps the former meshes and their materials together.
    if (!renderers.empty()) {
        _meshRenderers.assign(renderers.begin(), renderers.end());
        SetDefaultMaterials(renderers);
    }
}

void ConstructionRenderer::OnCreate() {
    MessageHub::Subscribe<ConstructionTabSelected>({this, &ConstructionRenderer::OnTabSelected});
}

void ConstructionRenderer::SetDefaultMaterials(const std::vector<MeshRenderer*>& renderers) {
    _isConstructionActive = true;
    // The old record is replaced, not extended, so a reset no longer reaches earlier meshes.
    _defaultMaterials.clear();
    for (MeshRenderer* renderer : renderers) {
        _defaultMaterials.push_back({renderer, renderer->GetSharedMaterial()});
    }
}

void ConstructionRenderer::OnTabSelected(const ConstructionTabSelected& message) {
    if (_gameConstruction) {
        // Only the flag changes here; the meshes keep their look until SetActive is called.
        _isConstructionActive = IsActiveInTab(*_gameConstruction->GetModel(), message.content);
    }
}

} // namespace tide
