#pragma once

#include "engine/render/Quality.h"

#include <string_view>

namespace tide {

/// The player's choice of graphics quality, which is kept between runs.
class GraphicsQualityManager {
public:
    using QualityLevel = Quality::Level;

    static constexpr std::string_view GraphicsQualityLevelKey = "GraphicsQualityLevel";

    /// Applies the stored level.
    static void Init();

    [[nodiscard]] static QualityLevel GetCurrentLevel() { return Quality::GetLevel(); }
    /// A change is saved and applied at once, and raises `GraphicsLevelChanged`.
    static void SetCurrentLevel(QualityLevel level);
};

} // namespace tide
