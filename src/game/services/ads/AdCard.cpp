/*
 * Plays the local client's card: a displayed event starts the countdown, and updates run it down.
 * Both ways of closing end in Close, which tells the client whether the card was watched.
 */
#include "game/services/ads/AdCard.h"

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/ui/controls/MyButton.h"
#include "platform/ads/AdClient.h"

#include <cmath>

namespace tide {

void AdCard::OnCreate() {
    AdClient::Events().displayed.Add({this, &AdCard::Show});
    adButton->onClick.Add({this, [] { AdClient::ReportClick(); }});
    closeButton->onClick.Add({this, [this] { Close(false); }});
    GetNode().SetActive(false);
}

void AdCard::OnUpdate() {
    _secondsLeft -= Time::GetDelta();
    if (_secondsLeft > 0) {
        ShowTimeLeft();
    } else {
        Close(true);
    }
}

void AdCard::Show() {
    _secondsLeft = WATCH_SECONDS;
    GetNode().SetActive(true);
    ShowTimeLeft();
}

// Rounds up, so 0 is not shown while time remains: 2.4 seconds left reads "3" with the bar at 0.8.
void AdCard::ShowTimeLeft() {
    countdownText->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
    progressImage->SetFillAmount(_secondsLeft / WATCH_SECONDS);
}

void AdCard::Close(bool wasWatched) {
    GetNode().SetActive(false);
    AdClient::ReportClosed(wasWatched);
}

} // namespace tide
