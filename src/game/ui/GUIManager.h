#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Camera;
class Canvas;

/// Owns every window and popup, and outlives all scenes.
class GUIManager final : public Component {
public:
    Link<Canvas> mainCanvas{this, "mainCanvas"};
    Link<Camera> uiCamera{this, "uiCamera"};

    /// Raised and cleared in the manager's first frame.
    static Event<>& OnGUIInitialized();
    [[nodiscard]] static GUIManager* GetInstance();

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace tide
