/*
 * Keeps one HUD icon in step with the offer it holds. Refresh requests the sprite config, shows or
 * hides the timer and tries to start a one-second tick; OnEnable tries the same start. StartTimer
 * wants both an active node and data, so whichever call comes when both are there starts the tick.
 * Each tick writes the time left, or disposes the icon at zero.
 */
#include "game/ui/windows/offers/OfferNotificatorView.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/services/offers/Offer.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

namespace {

constexpr float TICK_SECONDS = 1;

} // namespace

void OfferNotificatorView::Refresh() {
    if (_data) {
        _data->GetConfig({this, &OfferNotificatorView::ApplyConfig});
        timerNode->SetActive(_data->ShouldShowTimer());
        StartTimer();
    }
}

std::string OfferNotificatorView::GetId() const {
    return _data ? _data->GetId() : "";
}

void OfferNotificatorView::Construct(Container& container) {
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void OfferNotificatorView::OnCreate() {
    // Reads _data at the moment of the click, so a reused icon reports the offer it shows now.
    button->onClick.Add({this, [this] { Clicked.Invoke(_data); }});
}

void OfferNotificatorView::OnDisable() {
    _updater->Stop();
}

void OfferNotificatorView::ApplyConfig(OfferConfig* config) {
    if (config) {
        icon->SetSprite(config->notificatorSprite.Get());
    }
}

void OfferNotificatorView::StartTimer() {
    // Only `OnDisable` stops it, and that does not come to an icon that leaves while the HUD is hidden.
    if (IsActiveAndEnabled() && _data && _data->ShouldShowTimer()) {
        _updater->Start({this, &OfferNotificatorView::Tick}, ProcessFlag::UI, {}, TICK_SECONDS);
        // Fills the text at once, without counting on the updater's first call.
        Tick();
    }
}

void OfferNotificatorView::Tick() {
    const int secondsLeft = _data->GetTimeLeft();
    if (secondsLeft <= 0) {
        Dispose();
    } else {
        timerText->SetText(TimeFormatter::GetTimeLeftString(secondsLeft, _data->GetDuration()));
    }
}

} // namespace tide
