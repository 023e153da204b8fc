/*
 * Fills the consent panel from localized texts and passes a press of the accept button on as
 * OnGDPRAccepted.
 */
#include "game/services/WinGDPR.h"

#include "engine/canvas/Text.h"
#include "engine/text/FormatText.h"
#include "game/ui/controls/LinkClickHandler.h"
#include "game/ui/controls/MyButton.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

void WinGDPR::OnCreate() {
    // The links are substituted when the panel is created, so both must be set before then.
    const std::string notice = FormatText(BackendLocalization::Get("UI/GDPR_1"), LINK_TERMS, LINK_PRIVACY);
    textMessage->SetText("1. " + notice + "\n\n2. " + BackendLocalization::Get("UI/GDPR_2"));
    acceptButton->onClick.Add({this, [this] { OnGDPRAccepted.Invoke(); }});
    if (auto* links = textMessage->GetComponent<LinkClickHandler>()) {
        links->OnUnopened.Add({this, [this] { unopenedNotice->SetActive(true); }});
    }
}

} // namespace tide
