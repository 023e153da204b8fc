#pragma once

#include "game/data/models/story/TutorialActs.h"
#include "game/progression/tutorial/view/TutorialElement.h"

namespace tide {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class TypeTextEffect;

/// The scripted tutorial's text. It types itself out; one tap shows it whole, and the next moves on.
class TutorialPopup final : public TutorialElement {
public:
    Link<Button> selfCloseButton{this, "selfCloseButton"};
    Link<CanvasGroup> canvasGroup{this, "canvasGroup"};
    Link<Text> descriptionText{this, "descriptionText"};
    Link<Text> continueHintText{this, "continueHintText"};
    Link<RectTransform> contentTransform{this, "contentTransform"};
    Link<Image> iconImage{this, "iconImage"};
    Link<TypeTextEffect> typeTextEffect{this, "typeTextEffect"};
    float fixedHeight = 300;

    void Init(Callback<> nextTapAfterShownCallback, Callback<> selfCloseCallback);
    void Show(const models::TutActShowPopup& model);
    /// Replaces a hide that is under way, whose callback then never comes.
    void Hide(Callback<> completeCallback);

private:
    void OnWake() override;
    void Setup(const models::TutActShowPopup& model);
    void SetIcon(const std::string& name);
    void OnSelfCloseButtonClick();

    Callback<> _nextTapAfterShownCallback;
    Callback<> _selfCloseCallback;
    int _iconRequests = 0;
    bool _canSelfClose = false;
    bool _isHiding = false;
};

} // namespace tide
