#pragma once

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/ui/WinBase.h"

namespace tide {

class Image;
class MyButton;

/// One of the five stars. Its node has the button, and its first child is the lit picture.
class RateUsStar final : public GameBeh {
public:
    int id = 1; ///< The rating that it stands for.

    Event<int /*id*/> StarClicked;

    [[nodiscard]] int GetId() const { return id; }
    void Activate(bool isLit);

private:
    void OnCreate() override;
    void OnClick();
};

/// How the hand shows the way to the last two stars. Times are seconds, distances reference pixels.
class RateUsWndHandAnimationConfig final : public Asset {
public:
    float delayBetweenActions = 0.3f;
    float delayBeforeRepeat = 2;
    float moveFrom1to4StarDuration = 1;
    float moveFrom4to5StarDuration = 0.3f;
    float moveFrom5toEndDuration = 1;
    float moveAwayDistance = 200;
    float moveFromDistance = 100;
    float pressStarScale = 0.9f;
    float pressStarDuration = 1;
    Ease moveEasing = Ease::InOutQuad;
};

/// The popup that asks for one to five stars. A high rating leads on to the store page.
class RateUsWnd final : public WinBase {
public:
    static constexpr int STAR_COUNT = 5;

    Link<RateUsWndHandAnimationConfig> handAnimationConfig{this, "handAnimationConfig"};
    /// Covers the usual background in half of the showings.
    Link<SceneNode> bg{this, "bg"};
    Link<MyButton> closeButton{this, "closeButton"};
    /// Carries an image.
    Link<SceneNode> hand{this, "hand"};

    bool ShowWindow(const Value& setup) override;

private:
    void OnCreate() override;
    void OnDisable() override { StopHand(); }

    void OnCloseClicked();
    void OnStarClicked(int id);

    void AnimateHand();
    void AppendPress(const RateUsStar& star, float moveSeconds);
    void BringHandIn();
    void StopHand();

    std::vector<RateUsStar*> _stars; ///< By rising id.
    Ref<Image> _handImage;
    Sequence _handAnimation;
};

} // namespace tide
