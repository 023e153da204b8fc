#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Button;
class Text;

/// The log on the screen. Its popup, a small button that counts warnings and errors, opens the list.
class DebugConsole final : public Component {
public:
    Link<Button> popup{this, "popup"};
    Link<Text> warningCountText{this, "warningCountText"};
    Link<Text> errorCountText{this, "errorCountText"};

    Link<SceneNode> list{this, "list"};
    /// Newest first.
    Link<Text> linesText{this, "linesText"};
    Link<Button> clearButton{this, "clearButton"};
    Link<Button> closeButton{this, "closeButton"};

    void SetPopupEnabled(bool isEnabled);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowList(bool isShown);

    bool _isStale = true;
};

} // namespace tide
