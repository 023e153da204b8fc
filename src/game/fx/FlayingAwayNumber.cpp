/*
 * Shows a gained amount as a number that a one-second tween lifts and fades. It is hidden from
 * creation until the first Show.
 */
#include "game/fx/FlayingAwayNumber.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/text/FormatText.h"
#include "engine/tween/Tween.h"

namespace tide {

namespace {

constexpr float FLIGHT_SECONDS = 1;
constexpr float FLIGHT_HEIGHT = 1;

} // namespace

void FlayingAwayNumber::Show(int number) {
    if (number <= 0) {
        return;
    }
    text->SetText(FormatText("+{0}", number));
    ShowFlight(0);
    // An earlier flight is stopped first, or two tweens would move the same canvas.
    Tweens::Kill(*this);
    Tweens::Run(*this, FLIGHT_SECONDS, [this](float progress) { ShowFlight(progress); });
}

void FlayingAwayNumber::OnCreate() {
    canvasGroup->alpha = 0;
}

void FlayingAwayNumber::ShowFlight(float progress) {
    canvas->GetNode().SetLocalPosition({0, FLIGHT_HEIGHT * progress, 0});
    // Halfway through, the number is 0.5 up and half transparent.
    canvasGroup->alpha = 1 - progress;
}

} // namespace tide
