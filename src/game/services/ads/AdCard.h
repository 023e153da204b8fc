#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Image;
class MyButton;
class Text;

/// What the local advertising client shows: a card that counts down and then closes with the reward.
class AdCard final : public Component {
public:
    static constexpr float WATCH_SECONDS = 3;

    Link<Text> countdownText{this, "countdownText"};
    Link<Image> progressImage{this, "progressImage"};
    Link<MyButton> adButton{this, "adButton"};
    /// Closes the card early, without the reward.
    Link<MyButton> closeButton{this, "closeButton"};

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Show();
    void ShowTimeLeft();
    void Close(bool wasWatched);

    float _secondsLeft = 0;
};

} // namespace tide
