#pragma once

#include "engine/tween/Tween.h"
#include "game/progression/tutorial/view/TutorialElement.h"

namespace tide {

class RectTransform;
class Spotlight;

/// How dark the fader is in each of its modes, and how it gets there.
struct FaderSettings {
    struct AlphaSettings {
        float alpha = 0;
        float duration = 0; ///< Seconds.
        Ease ease = Ease::OutQuad;
    };
    /// Of the spotlight.
    struct SideSettings {
        AlphaSettings outside{};
        AlphaSettings inside{};
    };

    SideSettings hidden{};
    SideSettings forStory{};
    SideSettings forObject{};
    /// In the canvas's units: how wide the light on an object fades to the cover.
    float objectSoftEdge = 0;
};

/// Darkens the screen around the highlighter.
class TutorialFaderImage final : public TutorialElement {
public:
    Link<Spotlight> image{this, "image"};
    FaderSettings settings;

    /// The story's light fades over much of its oval; an object's ends soon beyond it, short of the next.
    void ShowForStory() { Show(settings.forStory, 0); }
    void ShowForObject() { Show(settings.forObject, settings.objectSoftEdge); }
    void Hide(Callback<> completeCallback);

    [[nodiscard]] float GetOutsideAlpha() const;
    void SetOutsideAlpha(float alpha);
    [[nodiscard]] float GetInsideAlpha() const;
    void SetInsideAlpha(float alpha);

private:
    void OnWake() override;
    void Show(const FaderSettings::SideSettings& mode, float softEdge);
    void TweenOutsideAlpha(const FaderSettings::AlphaSettings& target, const Callback<>& onComplete = {});
    void TweenInsideAlpha(const FaderSettings::AlphaSettings& target);

    Tween _outsideAlphaTween;
    Tween _insideAlphaTween;
};

/// The spotlight's shape. It is kept at half the canvas's resolution, and given positions and sizes in full.
class TutorialHighlighter final : public TutorialElement {
public:
    static constexpr float RESOLUTION_SHARE = 0.5f;
    /// The light's oval to the size of what it shows: the oval is fully lit to half its radius, so that the
    /// target lies whole in the full light, and fades over the fader's soft edge, short of a button beside
    /// it.
    static constexpr float SPAN_PER_TARGET = 2.3f;

    Link<RectTransform> selfTransform{this, "selfTransform"};

    void SetResolution(Vec2 halfResolution);
    void ShowForStory();
    /// How a fresh spotlight comes onto its object.
    enum class Arrival {
        ClosingIn, ///< From the whole screen.
        /// Lit at once at its size: over a window, a light that closed in would wash across its words.
        AtOnce,
    };
    /// A fresh spotlight comes as `arrival` says; one that is lit glides to the object.
    void ShowForObject(Vec2 position, Vec2 size, Arrival arrival = Arrival::ClosingIn);
    /// Goes along with the object that it shows, to where it has moved, gliding on if it is under way.
    void FollowTo(Vec2 position);
    void Hide();
    void Reset();

private:
    void OnWake() override { Reset(); }
    /// Glides from where it is to `position` over so many seconds.
    void MoveToPosition(Vec2 position, float seconds);
    /// Places it so much of its gap short of where it is headed.
    void SetGapShare(float share);
    void SizeToTarget(Vec2 size, float seconds, const Callback<>& onComplete = {});
    /// Of the same proportions, but so large that it lights everything.
    [[nodiscard]] Vec2 CalcInitialSize(Vec2 target) const;

    Vec2 _initialSize{512, 512};
    Vec2 _storySize{512, 512};
    /// Where it is headed, at its own resolution, and how far it has yet to glide there: `_gap` times
    /// `_gapShare`, which the glide takes from 1 to 0.
    Vec2 _aimedAt{};
    Vec2 _gap{};
    float _gapShare = 0;
    Tween _positionTween;
    Tween _sizeTween;
};

/// Keeps the highlighter's sizes in step with the screen while the fader is up.
class TutorialFaderController final : public TutorialElement {
public:
    Link<RectTransform> screenCanvas{this, "screenCanvas"};
    Link<TutorialHighlighter> highlighter{this, "highlighter"};

    void Show();
    void Hide() { Deactivate(); }

private:
    void OnUpdate() override { CheckResize(); }
    void CheckResize();
    void ResizeFade();

    Vec2 _canvasSize{};
};

} // namespace tide
