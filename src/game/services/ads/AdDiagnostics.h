#pragma once

#include "engine/scene/Component.h"

namespace tide {

class MyButton;
class Text;
class Toggle;

/// The local advertising client's own screen: its state, and a switch that leaves it with nothing to load.
class AdDiagnostics final : public Component {
public:
    Link<SceneNode> screen{this, "screen"};
    Link<Text> stateText{this, "stateText"};
    Link<Toggle> failToLoadToggle{this, "failToLoadToggle"};
    Link<MyButton> closeButton{this, "closeButton"};

private:
    void OnCreate() override;
    void Show();
    void ShowState();
    void OnFailToLoadChanged(bool fails);
};

} // namespace tide
