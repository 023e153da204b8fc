/*
 * Changes materials and shaders at run time, on either a renderer's own material or the shared
 * one.
 */
#include "game/fx/MaterialComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace tide {

void MaterialColoring::SetColor(Color color) {
    coloringRenderer->GetMaterial()->SetColor(uniformName, color);
}

void MaterialTiles::SetTilesCount(int x, int y) {
    const Ref renderer = GetComponent<MeshRenderer>();
    // The shared material is changed, so other renderers that wear it show the new tiling too.
    renderer->GetSharedMaterial()->SetTextureScale(property::BASE_TEXTURE, Vec2(x, y));
}

void RuntimeMaterialHelper::OnCreate() {
    for (MeshRenderer* renderer : GetNode().GetComponentsInChildren<MeshRenderer>()) {
        // Asking for the material is what gives the renderer its own.
        _allMaterials.push_back(renderer->GetMaterial());
    }
}

void CameraShaderReplace::OnStart() {
    const Ref camera = GetComponent<Camera>();
    camera->replacementShader = shader;
}

} // namespace tide
