/*
 * Shows or hides parts of the picture when on-screen toggles change. A shared base ties its toggle
 * to a virtual handler, so a subclass supplies just the effect, while the water switch has three
 * toggles and wires them itself. Targets are found in the scene when a toggle changes, and a
 * missing one is skipped.
 */
#include "game/services/developer/DrawingToggles.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Scenes.h"
#include "game/fx/lighting/PostProcessingController.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/services/developer/FPSCounter.h"

namespace tide {

void CheatToggle::OnCreate() {
    GetComponentInChildren<Toggle>()->onValueChanged.Add({this, &CheatToggle::OnToggle});
}

void FPSCounterToggle::OnToggle(bool isOn) {
    if (auto* counter = Scenes::FindComponent<FPSCounter>()) {
        counter->SetEnabled(isOn);
    }
}

void OutlineCheatToggle::OnToggle(bool isOn) {
    for (OutlineBeh* outline : Scenes::FindComponents<OutlineBeh>()) {
        outline->Activate(isOn);
    }
}

void PostProcessCheatToggle::OnToggle(bool isOn) {
    if (auto* controller = Scenes::FindComponent<PostProcessingController>()) {
        controller->SetEnabled(isOn);
    }
}

void WaterCheatToggle::OnCreate() {
    commonToggle->onValueChanged.Add({this, &WaterCheatToggle::OnWaterToggle});
    tileToggle->onValueChanged.Add({this, &WaterCheatToggle::OnWaterTileToggle});
    underWaterToggle->onValueChanged.Add({this, &WaterCheatToggle::OnUnderWaterToggle});
}

void WaterCheatToggle::OnWaterToggle(bool isOn) {
    // Sets both parts directly; the other two toggles are not changed to match.
    OnWaterTileToggle(isOn);
    OnUnderWaterToggle(isOn);
}

void WaterCheatToggle::ShowPart(std::string_view name, bool isShown) {
    // The search is repeated while the reference is empty, so water that appears later can still
    // be found.
    if (!_waterHolder) {
        _waterHolder = Scenes::FindNode("SeaAndSky/Water");
    }
    if (SceneNode* part = _waterHolder ? _waterHolder->Find(name) : nullptr) {
        part->SetActive(isShown);
    }
}

} // namespace tide
