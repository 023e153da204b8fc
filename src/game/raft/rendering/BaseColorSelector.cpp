/*
 * Swaps the visible look of a floor whenever its renderer reports a new cell. The look is
 * requested from the pool and arrives through a callback, so a counter tells the latest request
 * from outdated ones.
 */
#include "game/raft/rendering/BaseColorSelector.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/rendering/ConstructionRenderer.h"

namespace tide {

void BaseColorSelector::OnCreate() {
    _renderer = GetNode().GetOrAddComponent<ConstructionRenderer>();
    _renderer->AddOnMovedListener({this, &BaseColorSelector::OnMoved});
}

void BaseColorSelector::OnMoved(Vector2i cell) {
    if (coloredTemplates.empty()) {
        return;
    }
    const int loadingIndex = ++_loadingIndex;
    ObjectsPool::GetInstantiatedObject(
        coloredTemplates[std::abs(cell.x + cell.y) % coloredTemplates.size()],
        {this, [this, loadingIndex](SceneNode* look) { Show(look, loadingIndex); }});
}

void BaseColorSelector::Show(SceneNode* look, int loadingIndex) {
    // The floor moved again while this look was loading, so it goes back unused.
    if (!look || loadingIndex != _loadingIndex) {
        ObjectsPool::ReturnObject(look);
        return;
    }
    // The old look stays until now: the renderer would go on dressing it in the pool.
    _renderer->ResetRenderer();
    for (SceneNode* old : raftBaseViewContainer->GetChildren()) {
        ObjectsPool::ReturnObject(old);
    }
    look->SetParent(raftBaseViewContainer.Get());
    look->SetLocalPosition({}).SetLocalEuler({}).SetLocalScale(1);
    _renderer->SetNewMeshRenderers(look->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive));

    // The new meshes arrive in their own materials, so a floor still being placed must be coloured
    // again.
    auto* floor = GetComponent<GameConstructionBeh>();
    if (floor && floor->IsActiveAndEnabled() && floor->IsNewConstruction()) {
        floor->ShowInValidationMode();
    }
}

} // namespace tide
