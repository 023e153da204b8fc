#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Toggle;

/// Listens to the first toggle at or below its node.
class CheatToggle : public Component {
private:
    void OnCreate() override;
    virtual void OnToggle(bool isOn) = 0;
};

/// Shows or hides the frame-rate display.
class FPSCounterToggle final : public CheatToggle {
    void OnToggle(bool isOn) override;
};

/// Allows or forbids the outlines of everything now in the scene.
class OutlineCheatToggle final : public CheatToggle {
    void OnToggle(bool isOn) override;
};

/// Lets the light follow the day and the weather, or freezes it.
class PostProcessCheatToggle final : public CheatToggle {
    void OnToggle(bool isOn) override;
};

/// Shows or hides the sea's surface, what lies under it, or both.
class WaterCheatToggle final : public Component {
public:
    Link<Toggle> commonToggle{this, "commonToggle"};
    Link<Toggle> tileToggle{this, "tileToggle"};
    Link<Toggle> underWaterToggle{this, "underWaterToggle"};

private:
    void OnCreate() override;

    void OnWaterToggle(bool isOn);
    void OnWaterTileToggle(bool isOn) { ShowPart("WaterTile", isOn); }
    void OnUnderWaterToggle(bool isOn) { ShowPart("Underwater", isOn); }
    void ShowPart(std::string_view name, bool isShown);

    Ref<SceneNode> _waterHolder;
};

} // namespace tide
