/*
 * Keeps one record of the run's quality level and shader detail limit, which the static getters
 * and setters share.
 */
#include "engine/render/Quality.h"

#include "engine/base/RunLocal.h"

namespace tide {

namespace {

struct QualitySettings {
    Quality::Level level = Quality::Level::Low;
    // Exactly at the threshold, which still allows smooth edges.
    int maximumShaderDetail = Quality::FINE_SHADER_DETAIL;
};

RunLocal<QualitySettings> settings;

} // namespace

Quality::Level Quality::GetLevel() {
    return settings->level;
}

void Quality::SetLevel(Level level) {
    settings->level = level;
}

int Quality::GetMaximumShaderDetail() {
    return settings->maximumShaderDetail;
}

void Quality::SetMaximumShaderDetail(int detail) {
    settings->maximumShaderDetail = detail;
}

} // namespace tide
