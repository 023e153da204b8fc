/*
 * Keeps the quality level in the preferences and in the engine. Init goes from the stored value to
 * the engine, and later changes write both and then tell the listeners.
 */
#include "game/fx/GraphicsQualityManager.h"

#include "game/core/events/SettingsEvents.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace tide {

namespace {

constexpr int ShaderLodByQualityLevel(Quality::Level level) {
    constexpr int DETAIL_PER_LEVEL = 200;
    // A level whose number is 2 allows a shader detail of 400.
    return DETAIL_PER_LEVEL * static_cast<int>(level);
}

void Store(Quality::Level level) {
    Preferences::SetInt(GraphicsQualityManager::GraphicsQualityLevelKey, static_cast<int>(level));
}

void Apply(Quality::Level level) {
    Quality::SetLevel(level);
    Quality::SetMaximumShaderDetail(ShaderLodByQualityLevel(level));
    GlobalEvents::Settings().GraphicsLevelChanged.Invoke(level);
}

} // namespace

void GraphicsQualityManager::Init() {
    if (!Preferences::HasKey(GraphicsQualityLevelKey)) {
        // On a first run the engine's current level becomes the stored choice.
        Store(GetCurrentLevel());
    }
    const auto stored = static_cast<QualityLevel>(Preferences::GetInt(GraphicsQualityLevelKey));
    // A stored number outside the known levels is brought to the nearest one.
    Apply(std::clamp(stored, QualityLevel::Low, QualityLevel::High));
}

void GraphicsQualityManager::SetCurrentLevel(QualityLevel level) {
    if (level != GetCurrentLevel()) {
        Store(level);
        Apply(level);
    }
}

} // namespace tide
