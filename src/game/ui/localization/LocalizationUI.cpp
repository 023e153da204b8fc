/*
 * Binds a component to a translation key. The base class subscribes on creation and unsubscribes
 * on destruction, so a subclass that overrides either method has to call the base one.
 */
#include "game/ui/localization/LocalizationUI.h"

#include "engine/canvas/Text.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

std::string LocalizationUI::GetLocalization() const {
    return BackendLocalization::Get(localizationKey);
}

void LocalizationUI::OnCreate() {
    BackendLocalization::OnLocalizationChanged().Add({this, &LocalizationUI::OnLocalizationChanged});
}

void LocalizationUI::OnDestroy() {
    BackendLocalization::OnLocalizationChanged().Remove({this, &LocalizationUI::OnLocalizationChanged});
}

void LocalizationText::OnCreate() {
    LocalizationUI::OnCreate();
    WriteText();
}

void LocalizationText::OnLocalizationChanged(const std::string&) {
    WriteText();
}

void LocalizationText::WriteText() {
    // The text is looked up afresh by its key; a node without a Text is passed over.
    if (auto* text = GetComponent<Text>()) {
        text->SetText(GetLocalization());
    }
}

} // namespace tide
