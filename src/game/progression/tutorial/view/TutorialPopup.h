#pragma once

#include "engine/base/Geometry.h"
#include "engine/canvas/PointerEvent.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/progression/tutorial/view/TutorialElement.h"

#include <vector>

namespace tide {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class TypeTextEffect;

/// The scripted tutorial's text. It types itself out; one tap shows it whole, and the next moves on. The card
/// stands where its step puts it, or as near to that as it can while it keeps clear of the controls shown
/// under `keepClearOf`, as the buttons of an open window or of the building widget, and of `stayOff`.
/// Its layer takes every press that comes down on the screen while it shows: one beside the card, on a button
/// of the HUD, only reads on, and the button waits for the next. The lift of a finger that came down on such
/// a control just before the card rose still reaches that control. A finger dragged on it, as a thumb that
/// goes for the stick, taps nothing.
class TutorialPopup final : public TutorialElement,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IPointerRelay {
public:
    Link<Button> selfCloseButton{this, "selfCloseButton"};
    Link<CanvasGroup> canvasGroup{this, "canvasGroup"};
    Link<Text> descriptionText{this, "descriptionText"};
    Link<Text> continueHintText{this, "continueHintText"};
    Link<RectTransform> contentTransform{this, "contentTransform"};
    Link<Image> iconImage{this, "iconImage"};
    Link<TypeTextEffect> typeTextEffect{this, "typeTextEffect"};
    float fixedHeight = 300;
    /// Holders of the controls that the card keeps clear of; its content's parent moves up or down for them.
    std::vector<Ref<SceneNode>> keepClearOf;
    /// Readouts that the card keeps clear of while it is shown, as the hero's speech and the target's health,
    /// twice as far as of controls.
    std::vector<Ref<RectTransform>> stayOff;
    /// Holders of lines that come and go, as the pick-up feed's: the card keeps off each shown line of theirs
    /// as it does off `stayOff`.
    std::vector<Ref<SceneNode>> stayOffLinesOf;
    /// Holders of pictures that the card keeps clear of as it gives way, as the HUD's gauges and the building
    /// store, which take no tap and are no controls.
    std::vector<Ref<SceneNode>> keepOffPicturesOf;
    /// Bars drawn over the screen's upper or lower edge, as the letterbox's: the card stands in what they
    /// leave of the screen.
    std::vector<Ref<RectTransform>> bars;

    void Init(Callback<> nextTapAfterShownCallback, Callback<> selfCloseCallback);
    /// Fading out, and deaf to taps meanwhile.
    [[nodiscard]] bool IsHiding() const { return _isHiding; }
    void Show(const models::TutActShowPopup& model);
    /// Replaces a hide that is under way, whose callback then never comes.
    void Hide(Callback<> completeCallback);

    /// A drag is no tap: the card stays.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& /*event*/) override {}
    [[nodiscard]] SceneNode* FindRelayed(Vec2 screenPoint) const override {
        return FindControlBeside(screenPoint);
    }

private:
    /// The control that a lift at the point, in pixels from the bottom left, of a press that came down on it
    /// before the card rose is meant for: one beside the card and under the lesson's layer, that takes input
    /// and is no backdrop; none where the lesson holds the game under its blocker.
    [[nodiscard]] SceneNode* FindControlBeside(Vec2 point) const;
    void OnWake() override;
    void OnUpdate() override;
    /// Moves the card the least way up or down that clears every control it would lie on, on the screen's
    /// other side where its own has no such way.
    void KeepClear();
    /// What the bars leave of the screen, in pixels from the bottom left.
    [[nodiscard]] Rect FindRoomBetweenBars() const;
    void Setup(const models::TutActShowPopup& model);
    void SetIcon(const std::string& name);
    void OnSelfCloseButtonClick();

    Callback<> _nextTapAfterShownCallback;
    Callback<> _selfCloseCallback;
    Vec2 _restPosition{}; ///< Where the step puts the card, before it slides in or gives way.
    int _iconRequests = 0;
    bool _canSelfClose = false;
    bool _isHiding = false;
};

} // namespace tide
