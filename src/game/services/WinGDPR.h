#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tide {

class MyButton;
class Text;

/// The splash screen's panel that asks the player to accept the terms of use and the privacy policy. Where a
/// page of theirs cannot be shown, it says so under the text.
class WinGDPR final : public Component {
public:
    std::string LINK_TERMS;
    std::string LINK_PRIVACY;
    Link<Text> textMessage{this, "textMessage"};
    Link<SceneNode> unopenedNotice{this, "unopenedNotice"};
    Link<MyButton> acceptButton{this, "acceptButton"};

    Event<> OnGDPRAccepted;

private:
    void OnCreate() override;
};

} // namespace tide
