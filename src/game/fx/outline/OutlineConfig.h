#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"

namespace tide {

/// How one material looks while it is highlighted.
class OutlineConfig final : public Asset {
public:
    std::shared_ptr<Material> material; ///< With the outline's shader.
    Color outline1Color = Color::White();
    float outline1Width = 0;
    float angle = 89;

    /// A copy of `material` with the outline's values. All who ask share it, so they are drawn together.
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const;

private:
    mutable std::shared_ptr<Material> _outlined;
};

/// Says which outline goes with which material.
class Mat2OutlinedConfigDict final : public Asset {
public:
    struct KeyVal {
        std::shared_ptr<Material> key;
        Ref<OutlineConfig> val;
    };

    std::vector<KeyVal> list;

    /// By name, so a copy of a material finds the same outline. Null when there is none.
    [[nodiscard]] const OutlineConfig* GetOutlineConfig(const Material* material) const;
};

} // namespace tide
