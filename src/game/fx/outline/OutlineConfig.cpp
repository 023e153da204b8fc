/*
 * Makes the outlined material on first request, and finds the outline of a material by its name.
 */
#include "game/fx/outline/OutlineConfig.h"

namespace tide {

const std::shared_ptr<Material>& OutlineConfig::GetMaterial() const {
    // Once the copy is made, later changes to the colour, width or angle do not reach it.
    if (!_outlined) {
        _outlined = material->Copy();
        _outlined->SetColor(property::OUTLINE_COLOR, outline1Color)
            .SetFloat(property::OUTLINE_WIDTH, outline1Width)
            .SetFloat("outlineAngle", angle);
    }
    return _outlined;
}

const OutlineConfig* Mat2OutlinedConfigDict::GetOutlineConfig(const Material* material) const {
    for (const auto& [key, config] : list) {
        // Incomplete rows are skipped; the first match wins.
        if (material && key && config && key->GetName() == material->GetName()) {
            return config.Get();
        }
    }
    return nullptr;
}

} // namespace tide
