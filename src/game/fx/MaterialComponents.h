#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace tide {

class MeshRenderer;

/// Sets one colour of one renderer, without touching others that wore the same material.
class MaterialColoring final : public Component {
public:
    Link<MeshRenderer> coloringRenderer{this, "coloringRenderer"};
    std::string uniformName{property::TINT_COLOR};

    void SetColor(Color color);
};

/// Sets how many tiles the shared material of its node's renderer shows.
class MaterialTiles final : public Component {
public:
    void SetTilesCount(int x, int y);
};

/// Gives every renderer below its node a material of its own, to be changed at run time.
class RuntimeMaterialHelper final : public Component {
public:
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& GetAllMaterials() const {
        return _allMaterials;
    }

private:
    void OnCreate() override;

    std::vector<std::shared_ptr<Material>> _allMaterials;
};

/// Makes its node's camera draw everything with one shader.
class CameraShaderReplace final : public Component {
public:
    Shader shader = Shader::Unlit;

private:
    void OnStart() override;
};

} // namespace tide
