/*
 * Opens a status screen when the client asks for diagnostics. The text is worked out afresh from
 * the client on opening, on a load and on a change of the switch, so no copy of the state is kept
 * here.
 */
#include "game/services/ads/AdDiagnostics.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Toggle.h"
#include "game/ui/controls/MyButton.h"
#include "platform/ads/AdClient.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

const char* GetStateKey() {
    if (!AdClient::IsInitialized()) {
        return "DEV_ADS_OFF";
    }
    return AdClient::HasLoadedAd() ? "DEV_ADS_READY" : "DEV_ADS_EMPTY";
}

} // namespace

void AdDiagnostics::OnCreate() {
    AdClient::Events().diagnosticsRequested.Add({this, &AdDiagnostics::Show});
    AdClient::Events().loaded.Add({this, &AdDiagnostics::ShowState});
    failToLoadToggle->onValueChanged.Add({this, &AdDiagnostics::OnFailToLoadChanged});
    closeButton->onClick.Add({this, [this] { screen->SetActive(false); }});
}

void AdDiagnostics::Show() {
    // Set without notifying, since mirroring the client's setting must not go back through
    // OnFailToLoadChanged as if the player had changed it.
    failToLoadToggle->SetIsOnWithoutNotify(AdClient::FailsToLoad());
    ShowState();
    screen->SetActive(true);
}

void AdDiagnostics::ShowState() {
    stateText->SetText(BackendLocalization::Get(GetStateKey()));
}

void AdDiagnostics::OnFailToLoadChanged(bool fails) {
    AdClient::SetFailToLoad(fails);
    ShowState();
}

} // namespace tide
