#pragma once

#include "game/raft/rendering/ConstructionRenderer.h"

#include <optional>

namespace tide {

/// Shows some nodes, such as a flame, except while the construction is greyed out.
class ConstructionWithEffectsRenderer : public ConstructionRenderer {
public:
    std::vector<Ref<SceneNode>> objectsToActivate;

protected:
    [[nodiscard]] virtual bool ShowsEffects() const { return IsConstructionActive(); }

private:
    void OnUpdate() override;

    std::optional<bool> _activated; ///< As last applied.
};

/// Shows its effects only while the workstation is at work.
class ObjectActivationRenderer final : public ConstructionWithEffectsRenderer {
private:
    [[nodiscard]] bool ShowsEffects() const override;
};

/// Plants the product of a garden's craft at the spawn points, and lets it grow as the time passes.
class GardenRenderer final : public ConstructionRenderer {
public:
    static constexpr float START_SCALE = 0.3f;
    static constexpr float FINAL_SCALE = 1;

    std::vector<Ref<SceneNode>> spawnPoints;

private:
    void OnUpdate() override;
    void SetAnimationRecipe(const models::RecipeModel& recipe);
    void SetSpawnScales(float progress);
    void TurnOffAnimation();
    void Plant(SceneNode* plant, std::size_t point, int loadingIndex);

    const models::RecipeModel* _activeRecipe = nullptr;
    int _loadingIndex = 0;
    float _lastProgress = 1;
};

} // namespace tide
