/*
 * Runs the rating popup: the stars report clicks to the window, which announces the rating, closes
 * all windows and opens the store page for a high one. Each showing picks the background at
 * random, lights the stars that count as high and restarts a looping hand that presses the fourth
 * and fifth star. The hand's loop is stopped when the window is disabled.
 */
#include "game/services/rating/RateUsWnd.h"

#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/services/AppPageOpener.h"
#include "game/services/rating/RateUsController.h"
#include "game/ui/controls/MyButton.h"

#include <algorithm>

namespace tide {

namespace {

// White without alpha, so fading to and from plain white changes only the opacity.
constexpr Color INVISIBLE{1, 1, 1, 0};

} // namespace

void RateUsStar::OnCreate() {
    GetComponent<MyButton>()->onClick.Add({this, &RateUsStar::OnClick});
}

void RateUsStar::Activate(bool isLit) {
    GetNode().GetChild(0).SetActive(isLit);
}

void RateUsStar::OnClick() {
    Activate(true);
    StarClicked.Invoke(id);
}

void RateUsWnd::OnCreate() {
    closeButton->onClick.Add({this, &RateUsWnd::OnCloseClicked});
    _stars = GetNode().GetComponentsInChildren<RateUsStar>();
    // AnimateHand and BringHandIn pick stars by position, so the order must follow the ids and not
    // the scene tree.
    std::ranges::sort(_stars, {}, &RateUsStar::GetId);
    for (RateUsStar* star : _stars) {
        star->StarClicked.Add({this, &RateUsWnd::OnStarClicked});
    }
    _handImage = hand->GetComponent<Image>();
}

bool RateUsWnd::ShowWindow(const Value& setup) {
    WinBase::ShowWindow(setup);
    bg->SetActive(Random::Range(0, 2) == 0);
    for (RateUsStar* star : _stars) {
        // Also resets what a click lit in an earlier showing: 4 and 5 are lit, 1 to 3 are dark.
        star->Activate(star->GetId() >= RateUsController::LOWEST_HIGH_RATING);
    }
    AnimateHand();
    return true;
}

void RateUsWnd::OnCloseClicked() {
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    GlobalEvents::General().RateUsWndClosedViaCrossButton.Invoke(bg->IsActiveSelf());
}

void RateUsWnd::OnStarClicked(int id) {
    GlobalEvents::General().GameRated.Invoke(id, bg->IsActiveSelf());
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    // A click on 3 ends with the windows closed; 4 and 5 go on to the store page.
    if (id >= RateUsController::LOWEST_HIGH_RATING) {
        AppPageOpener::Open();
    }
}

void RateUsWnd::AnimateHand() {
    const RateUsWndHandAnimationConfig& config = *handAnimationConfig;
    // With five sorted stars, index 3 is the fourth. Fewer stars make at() throw.
    const RateUsStar& fourth = *_stars.at(STAR_COUNT - 2);
    const RateUsStar& fifth = *_stars.at(STAR_COUNT - 1);
    // The tweens below take the stars' positions as they are now, so the layout has to be up to
    // date first.
    Layout::RebuildNow(GetNode());
    StopHand();
    _handImage->SetColor(INVISIBLE);

    // Placing the hand is a step of the sequence, so each loop starts again from the left. With
    // the default config a loop lasts 7.5 seconds: 2.6 for the fourth star, 1.9 for the fifth, 1
    // to move away and 2 of waiting.
    _handAnimation = Tweens::MakeSequence(*this).AppendCallback({this, &RateUsWnd::BringHandIn});
    AppendPress(fourth, config.moveFrom1to4StarDuration);
    AppendPress(fifth, config.moveFrom4to5StarDuration);

    const float awayX = fifth.GetNode().GetPosition().x + config.moveAwayDistance;
    _handAnimation
        .Append(Tweens::MoveX(*hand, awayX, config.moveFrom5toEndDuration).SetEase(config.moveEasing))
        .Join(Tweens::Tint(*_handImage, INVISIBLE, config.moveFrom5toEndDuration))
        .AppendInterval(config.delayBeforeRepeat)
        .SetLoops(LOOP_FOREVER);
}

// Moves only along x; the height stays as BringHandIn set it from the first star. The pause comes
// both before and after the press.
void RateUsWnd::AppendPress(const RateUsStar& star, float moveSeconds) {
    const RateUsWndHandAnimationConfig& config = *handAnimationConfig;
    const float starX = star.GetNode().GetPosition().x;
    _handAnimation.Append(Tweens::MoveX(*hand, starX, moveSeconds).SetEase(config.moveEasing))
        .AppendInterval(config.delayBetweenActions)
        .Append(Tweens::PunchScale(*hand, Vec3(config.pressStarScale), config.pressStarDuration, 0, 0))
        .AppendInterval(config.delayBetweenActions);
}

void RateUsWnd::BringHandIn() {
    const Vec3 firstStar = _stars.front()->GetNode().GetPosition();
    hand->SetPosition(firstStar - axis::RIGHT * handAnimationConfig->moveFromDistance).SetLocalScale(1);
    // This fade runs beside the sequence, not in it, and lasts as long as the move to the fourth
    // star.
    Tweens::Tint(*_handImage, Color::White(), handAnimationConfig->moveFrom1to4StarDuration);
}

void RateUsWnd::StopHand() {
    _handAnimation.Kill();
    // Killing the sequence would leave the separate fade from BringHandIn running, so the image's
    // own tweens are killed as well.
    Tweens::Kill(*_handImage);
}

} // namespace tide
