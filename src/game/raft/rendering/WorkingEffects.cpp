/*
 * Shows that a construction is at work, by switching nodes on and off or by growing plants. Both
 * renderers look at the state on each update but act when it differs from what they last applied.
 * A garden asks the pool for its plants when the recipe changes, hangs them under the spawn points
 * as they load, and grows them by scaling the points, so a plant that arrives late has the right
 * size at once.
 */
#include "game/raft/rendering/WorkingEffects.h"

#include "game/core/InjectHelper.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/production/ProductionController.h"

#include <algorithm>

namespace tide {

namespace {

/// Growth by less than this share is not worth moving the plants for.
constexpr float SMALLEST_GROWTH = 0.03f;

/// Null for a preview, which has no id yet and must not be given a saved record.
std::shared_ptr<records::Workstation> FindWorkstation(const GameConstruction* construction) {
    const ProductionController* production = InjectHelper::GetProductionController();
    return production && construction && construction->GetId() != 0
               ? production->GetWorkstation(*construction)
               : nullptr;
}

float GetProgress(const records::WorkstationSlot& slot) {
    const auto duration = static_cast<float>(slot.GetRecipe()->duration);
    const auto timeLeft = static_cast<float>(InjectHelper::GetProductionController()->GetTimeLeft(slot));
    // With 45 left of 60 the progress is 1 - 0.75 = 0.25. A recipe without duration counts as
    // fully grown, which avoids a division by zero.
    return duration > 0 ? 1 - timeLeft / duration : 1;
}

} // namespace

void ConstructionWithEffectsRenderer::OnUpdate() {
    const bool shows = ShowsEffects();
    // The optional starts empty, so the first update applies the state whether it is on or off.
    if (std::exchange(_activated, shows) != shows) {
        for (const Ref<SceneNode>& effect : objectsToActivate) {
            effect->SetActive(shows);
        }
    }
}

bool ObjectActivationRenderer::ShowsEffects() const {
    const auto workstation = FindWorkstation(_gameConstruction.get());
    return IsConstructionActive() && workstation && WorkstationExtension::IsAnySlotWorking(*workstation);
}

void GardenRenderer::OnUpdate() {
    // A garden that is greyed out is treated like one without a workstation, so its plants are
    // cleared.
    const auto workstation = IsConstructionActive() ? FindWorkstation(_gameConstruction.get()) : nullptr;
    const auto slot = workstation ? WorkstationExtension::GetFirstSlotWithItem(*workstation) : nullptr;
    if (slot && slot->GetRecipe()) {
        SetAnimationRecipe(*slot->GetRecipe());
        SetSpawnScales(GetProgress(*slot));
    } else {
        TurnOffAnimation();
    }
}

void GardenRenderer::SetAnimationRecipe(const models::RecipeModel& recipe) {
    // Recipes are told apart by address. This runs on each update, so the same recipe must not
    // plant again.
    if (_activeRecipe == &recipe) {
        return;
    }
    TurnOffAnimation();
    _activeRecipe = &recipe;
    const int loadingIndex = ++_loadingIndex;
    // The smaller number wins: 4 points and an amount of 2 give 2 plants. cmp_less compares
    // correctly even if the two types differ in sign.
    for (std::size_t point = 0; point < spawnPoints.size() && std::cmp_less(point, recipe.amount); ++point) {
        ObjectsPool::GetInstantiatedObject(
            recipe.item->assetName,
            {this, [this, point, loadingIndex](SceneNode* plant) { Plant(plant, point, loadingIndex); }});
    }
}

void GardenRenderer::Plant(SceneNode* plant, std::size_t point, int loadingIndex) {
    // Turning off clears the recipe but leaves the number as it is, so both must be checked to
    // refuse a plant that comes too late.
    if (!plant || loadingIndex != _loadingIndex || !_activeRecipe) {
        ObjectsPool::ReturnObject(plant);
        return;
    }
    plant->SetParent(spawnPoints[point].Get());
    plant->SetLocalPosition({}).SetLocalEuler({}).SetLocalScale(1);
}

void GardenRenderer::SetSpawnScales(float progress) {
    // After 0.5 was applied, 0.52 is skipped and 0.54 moves the plants. The absolute difference
    // also lets a new craft shrink them back. At 0.5 the scale is 0.3 + 0.7 * 0.5 = 0.65.
    if (std::abs(progress - _lastProgress) < SMALLEST_GROWTH) {
        return;
    }
    _lastProgress = progress;
    for (const Ref<SceneNode>& point : spawnPoints) {
        point->SetLocalScale(Lerp(START_SCALE, FINAL_SCALE, progress));
    }
}

void GardenRenderer::TurnOffAnimation() {
    // Without an active recipe there is nothing to clear, which makes the call cheap for an idle
    // garden on each update.
    if (!std::exchange(_activeRecipe, nullptr)) {
        return;
    }
    for (const Ref<SceneNode>& point : spawnPoints) {
        for (SceneNode* plant : point->GetChildren()) {
            ObjectsPool::ReturnObject(plant);
            plant->SetLocalScale(1);
        }
    }
}

} // namespace tide
