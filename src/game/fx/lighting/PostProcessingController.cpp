/*
 * Turns the listed moods into one light. Rain, death and resurrection only flip the request of a
 * mood; the tick then advances the fade of each row in list order and pulls the sun and the
 * ambient light toward that mood's value for the time of day. The light itself holds the running
 * result, so each row starts from what the row before it left, and the first from the last tick.
 * Shadows and water take their strength from the sun at the end.
 */
#include "game/fx/lighting/PostProcessingController.h"

#include "engine/inject/Container.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/fx/MaterialComponents.h"
#include "game/world/day/DayManager.h"

namespace tide {

void PostProcessingController::Construct(Container& container) {
    _dayManager = container.Resolve<DayManager>();
    _update = container.ResolveShared<UpdateProcessHelper>();
}

void PostProcessingController::OnEnable() {
    _dayManager->SubscribeOnRain({this, &PostProcessingController::OnRain});
    // Picks up rain that is already falling when the component is enabled.
    OnRain(_dayManager->IsRaining());

    const auto diedJustNow = [](const PlayerHadDied& message) { return message.content.diedJustNow; };
    // The filter lets through only deaths that happen now.
    _tokens.push_back(
        MessageHub::Subscribe<PlayerHadDied>({this, &PostProcessingController::OnPlayerDied}, diedJustNow));
    GlobalEvents::Hero().PlayerResurrected.Add({this, &PostProcessingController::OnPlayerResurrected});
    _update->Start({this, &PostProcessingController::Tick}, ProcessFlag::MainGameplay);
}

void PostProcessingController::OnDisable() {
    _dayManager->UnSubscribeOnRain({this, &PostProcessingController::OnRain});
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::Hero().PlayerResurrected.Remove({this, &PostProcessingController::OnPlayerResurrected});
    _update->Stop();
}

void PostProcessingController::SetActivePostProcState(PostEffectType type, bool isActive) {
    if (PostProcessingStateController* row = GetPostProcState(type)) {
        row->active = isActive;
    }
}

// Each row needs its state set, for the search reads the type through it. The pointer goes into
// the vector, so it must not be kept while rows are added or removed.
PostProcessingStateController* PostProcessingController::GetPostProcState(PostEffectType type) {
    const auto row =
        std::ranges::find(postProcessingStates, type, [](const auto& each) { return each.state->type; });
    return row == postProcessingStates.end() ? nullptr : &*row;
}

float PostProcessingController::GetDayProgress() const {
    return _dayManager->GetProgress();
}

void PostProcessingController::Tick(float dt) {
    for (PostProcessingStateController& row : postProcessingStates) {
        row.Tick(dt);
        BlendDirectLight(*row.state, row.GetCurrentStrength());
        BlendAmbientLight(*row.state, row.GetCurrentStrength());
    }
    // After the loop, so that shadows and water follow the finished blend and not a halfway value.
    if (directLight) {
        ApplyIntensity();
    }
}

void PostProcessingController::BlendDirectLight(const PostProcessingState& state, float weight) {
    if (Light* light = directLight.Get()) {
        // A sun at 0.8, a curve value of 0.2 and a weight of 0.25 give 0.65. Weight 0 changes
        // nothing, and weight 1 wipes out the rows before.
        light->intensity =
            Lerp(light->intensity, state.directionLightIntensity.Evaluate(GetDayProgress()), weight);
        light->color = Lerp(light->color, state.directionLightColor.Evaluate(GetDayProgress()), weight);
    }
}

void PostProcessingController::BlendAmbientLight(const PostProcessingState& state, float weight) const {
    if (Atmosphere* air = Atmosphere::GetCurrent()) {
        air->ambientColor = Lerp(air->ambientColor, state.skyLightColor.Evaluate(GetDayProgress()), weight);
    }
}

void PostProcessingController::ApplyIntensity() const {
    // With a maximum of 0.7, an intensity of 0.35 gives shadows of 0.5.
    directLight->shadowStrength = Clamp01(directLight->intensity / lightMaxIntensity);
    if (waterMaterials) {
        for (const auto& material : waterMaterials->GetAllMaterials()) {
            material->SetFloat(property::LIGHT_INTENSITY, directLight->intensity);
        }
    }
}

} // namespace tide
