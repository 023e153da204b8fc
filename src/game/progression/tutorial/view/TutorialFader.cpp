/*
 * Draws the tutorial's darkness with a lit oval in it. The image fades two alphas, outside and
 * inside the oval; the highlighter moves and sizes the oval; the controller watches the canvas and
 * hands the highlighter its resolution. The highlighter's positions and sizes are stored at half
 * the canvas's scale, and the image scales the shape up again. Each new tween first kills the one
 * before it, so that no two write the same value.
 */
#include "game/progression/tutorial/view/TutorialFader.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Spotlight.h"

namespace tide {

namespace {

using Fader = TutorialFaderImage;

// Of the highlighter's resolution.
constexpr float INITIAL_SCALE = 2.1f;
constexpr float STORY_SCALE = 1.4f;

constexpr float STORY_SECONDS = 0.6f;
constexpr float OBJECT_SECONDS = 0.7f;
constexpr float HIDE_SECONDS = 0.4f;

} // namespace

// The image

void TutorialFaderImage::Hide(Callback<> completeCallback) {
    // The callback is copied, since the fade may end after `Hide` has returned. The image goes off
    // before the callback runs, so a callback that shows it again is not undone.
    const auto finish = [this, completeCallback] {
        Deactivate();
        completeCallback();
    };
    // The outside fade alone decides when the image goes off; the inside one may last longer
    // without delaying it. If the outside is already at its hidden alpha, `finish` runs within
    // this call.
    TweenOutsideAlpha(settings.hidden.outside, {this, finish});
    TweenInsideAlpha(settings.hidden.inside);
}

float TutorialFaderImage::GetOutsideAlpha() const {
    return image->GetColor().a;
}

void TutorialFaderImage::SetOutsideAlpha(float alpha) {
    image->SetColor(image->GetColor().WithAlpha(alpha));
}

// The image stores the light's strength, the reverse of darkness: a strength of 0.75 reads as an
// alpha of 0.25.
float TutorialFaderImage::GetInsideAlpha() const {
    return 1 - image->strength;
}

void TutorialFaderImage::SetInsideAlpha(float alpha) {
    image->strength = 1 - alpha;
}

void TutorialFaderImage::OnWake() {
    // 1 / 0.5 = 2, which brings the half-scale shape up to the canvas.
    image->shapeScale = 1 / TutorialHighlighter::RESOLUTION_SHARE;
    SetOutsideAlpha(0);
    SetInsideAlpha(0);
}

void TutorialFaderImage::Show(const FaderSettings::SideSettings& mode, float softEdge) {
    image->softEdge = softEdge;
    // Does nothing to an image that is already up, whose alphas then glide on from where they are.
    SetIsActive(true);
    TweenOutsideAlpha(mode.outside);
    TweenInsideAlpha(mode.inside);
}

void TutorialFaderImage::TweenOutsideAlpha(const FaderSettings::AlphaSettings& target,
                                           const Callback<>& onComplete) {
    _outsideAlphaTween.Kill();
    if (GetOutsideAlpha() == target.alpha) {
        onComplete();
        return;
    }
    _outsideAlphaTween =
        Tweens::To(*this, &Fader::GetOutsideAlpha, &Fader::SetOutsideAlpha, target.alpha, target.duration);
    _outsideAlphaTween.SetEase(target.ease).OnComplete(onComplete);
}

void TutorialFaderImage::TweenInsideAlpha(const FaderSettings::AlphaSettings& target) {
    _insideAlphaTween.Kill();
    _insideAlphaTween =
        Tweens::To(*this, &Fader::GetInsideAlpha, &Fader::SetInsideAlpha, target.alpha, target.duration);
    _insideAlphaTween.SetEase(target.ease);
}

// The highlighter

void TutorialHighlighter::SetResolution(Vec2 halfResolution) {
    // A canvas of 1920 x 1080 comes in as 960 x 540, which gives 2016 x 1134 here and 1344 x 756
    // for the story.
    _initialSize = halfResolution * INITIAL_SCALE;
    _storySize = halfResolution * STORY_SCALE;
}

void TutorialHighlighter::ShowForStory() {
    if (!IsActive()) {
        Reset(); // The screen may have changed since.
    }
    MoveToPosition({}, STORY_SECONDS);
    SizeToTarget(_storySize, STORY_SECONDS);
    SetIsActive(true);
}

void TutorialHighlighter::ShowForObject(Vec2 position, Vec2 size, Arrival arrival) {
    const Vec2 targetPosition = position * RESOLUTION_SHARE;
    // A target of 200 x 100 gets an oval of 230 x 115, as 200 * 0.5 * 2.3 = 230.
    const Vec2 targetSize = size * RESOLUTION_SHARE * SPAN_PER_TARGET;
    if (IsActive()) {
        MoveToPosition(targetPosition, OBJECT_SECONDS);
    } else {
        // With `AtOnce` the oval starts at its final size, so the size tween below has nothing
        // left to change.
        selfTransform->SetSize(arrival == Arrival::ClosingIn ? CalcInitialSize(targetSize) : targetSize);
        _positionTween.Kill();
        _aimedAt = targetPosition;
        // A share of 0 puts the oval right on its aim, whatever gap an earlier glide left.
        SetGapShare(0);
    }
    SizeToTarget(targetSize, OBJECT_SECONDS);
    SetIsActive(true);
}

void TutorialHighlighter::Hide() {
    // Grows the oval where it stands until it lights everything; only then does `Reset` turn it
    // off.
    SizeToTarget(CalcInitialSize(selfTransform->GetSize()), HIDE_SECONDS,
                 {this, &TutorialHighlighter::Reset});
}

void TutorialHighlighter::FollowTo(Vec2 position) {
    _aimedAt = position * RESOLUTION_SHARE;
    // Keeping the share lets a glide go on: with a gap of 40 and a share of 0.5, an aim moved from
    // 100 to 110 takes the oval from 120 to 130.
    SetGapShare(_gapShare);
}

void TutorialHighlighter::Reset() {
    _positionTween.Kill();
    _aimedAt = _gap = {};
    _gapShare = 0;
    _sizeTween.Kill();
    GetNode().SetLocalScale(1).SetLocalPosition({});
    selfTransform->SetSize(_initialSize);
    Deactivate();
}

void TutorialHighlighter::MoveToPosition(Vec2 position, float seconds) {
    _positionTween.Kill();
    // Measured from the present place, so a share of 1 leaves the oval where it is. From 100 to
    // 160 the gap is -60, and a share of 0.25 puts it at 145. The share is tweened, not the
    // position, so that `FollowTo` can move the aim midway.
    _gap = Vec2(GetNode().GetLocalPosition()) - position;
    _aimedAt = position;
    SetGapShare(1);
    _positionTween = Tweens::To(
        *this, [](const TutorialHighlighter& spot) { return spot._gapShare; },
        [](TutorialHighlighter& spot, float share) { spot.SetGapShare(share); }, 0.0f, seconds);
    _positionTween.SetEase(Ease::OutSine);
}

void TutorialHighlighter::SetGapShare(float share) {
    _gapShare = share;
    GetNode().SetLocalPosition(Vec3(_aimedAt + _gap * share, 0));
}

void TutorialHighlighter::SizeToTarget(Vec2 size, float seconds, const Callback<>& onComplete) {
    const auto resize = [](RectTransform& rect, Vec2 value) { rect.SetSize(value); };
    _sizeTween.Kill();
    _sizeTween = Tweens::To(*selfTransform, &RectTransform::GetSize, resize, size, seconds);
    _sizeTween.SetEase(Ease::OutSine).OnComplete(onComplete);
}

Vec2 TutorialHighlighter::CalcInitialSize(Vec2 target) const {
    // The larger ratio makes both sides reach the initial size: 230 x 115 against 2016 x 1134
    // gives about 8.77 and 9.86, hence about 2268 x 1134. Neither side of the target may be zero.
    return target * std::max(_initialSize.x / target.x, _initialSize.y / target.y);
}

// The controller

void TutorialFaderController::Show() {
    CheckResize();
    SetIsActive(true);
}

void TutorialFaderController::CheckResize() {
    // Stores the new size while comparing the old. The stored size starts at zero, so the first
    // check of a real canvas passes its size on.
    if (std::exchange(_canvasSize, screenCanvas->GetSize()) != screenCanvas->GetSize()) {
        ResizeFade();
    }
}

void TutorialFaderController::ResizeFade() {
    // Changes only the sizes kept for later use; an oval already lit keeps its own until it is
    // next shown or hidden.
    highlighter->SetResolution(_canvasSize * TutorialHighlighter::RESOLUTION_SHARE);
}

} // namespace tide
