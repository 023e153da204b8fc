/*
 * Mirrors the current settings in its controls and hands each change to the manager concerned. The
 * toggles and the language button are heard only while the popup is open, and not while their
 * states are being filled in. The drop-down is heard from creation on, and is set without
 * notification instead. `_currentLanguageIndex` is a position in `languageDataArray`, shared by
 * the drop-down and the button.
 */
#include "game/ui/popups/SettingsPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/inject/Container.h"
#include "game/fx/GraphicsQualityManager.h"
#include "game/fx/audio/AudioSettings.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "platform/Localization.h"
#include "platform/backend/BackendLocalization.h"

#include <algorithm>

namespace tide {

using Level = Quality::Level;

void SettingsPopup::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
}

void SettingsPopup::OnCreate() {
    GraphicsQualityManager::Init();
    // Neither leads anywhere in this build, so neither may look as if it did.
    for (MyButton* unused : {developersButton.Get(), contactUsButton.Get()}) {
        if (unused) {
            unused->SetInteractable(false);
        }
    }
    if (languageDropdown) {
        FillDropdown();
        languageDropdown->onValueChanged.Add({this, &SettingsPopup::ChooseLanguage});
    }
}

bool SettingsPopup::ShowWindow(const Value& /*setup*/) {
    WinBase::ShowWindow({});
    // Switching the toggles in `ShowSettings` would otherwise run the handlers and write the
    // settings back. This also takes off the listeners of a showing that was not hidden, so none
    // is added twice.
    SetListening(false);
    ShowSettings();
    SetListening(true);
    return true;
}

void SettingsPopup::HideWindow() {
    SetListening(false);
    WinBase::HideWindow();
}

void SettingsPopup::FillDropdown() {
    languageDropdown->ClearOptions();
    // Options follow the array's order, so the index that the drop-down reports is also the one
    // `ChooseLanguage` needs.
    for (const LanguageData& language : languageDataArray) {
        languageDropdown->AddOption({_localizer->GetText(language.languageTerm), language.flagSprite});
    }
    ShowCurrentLanguage();
}

void SettingsPopup::ShowSettings() {
    (SoundManager::IsEnabled() ? soundOnToggle : soundOffToggle)->SetIsOn(true);
    (MusicManager::IsEnabled() ? musicOnToggle : musicOffToggle)->SetIsOn(true);
    switch (GraphicsQualityManager::GetCurrentLevel()) {
    case Level::Low:
        graphicsLowToggle->SetIsOn(true);
        break;
    case Level::Medium:
        graphicsMediumToggle->SetIsOn(true);
        break;
    default:
        graphicsHighToggle->SetIsOn(true);
        break;
    }
    ShowCurrentLanguage();
}

// Adds and removes through one list, so closing takes off whatever opening put on. Of the sound
// and music pairs only the "on" toggle is heard, as its group switches it off when the other goes
// on.
void SettingsPopup::SetListening(bool isListening) {
    const auto listen = [this, isListening](auto& event, auto method) {
        isListening ? event.Add({this, method}) : event.Remove({this, method});
    };
    listen(soundOnToggle->onValueChanged, &SettingsPopup::OnSoundChanged);
    listen(musicOnToggle->onValueChanged, &SettingsPopup::OnMusicChanged);
    for (Toggle* level : {&*graphicsLowToggle, &*graphicsMediumToggle, &*graphicsHighToggle}) {
        listen(level->onValueChanged, &SettingsPopup::OnGraphicsChanged);
    }
    if (changeLanguageButton) {
        listen(changeLanguageButton->onClick, &SettingsPopup::ChooseNextLanguage);
    }
}

void SettingsPopup::OnSoundChanged(bool isOn) {
    SoundManager::SetEnabled(isOn);
}

void SettingsPopup::OnMusicChanged(bool isOn) {
    MusicManager::SetEnabled(isOn);
}

void SettingsPopup::OnGraphicsChanged(bool isOn) {
    // A change of level concerns two toggles, the one going off and the one going on; only the
    // second counts.
    if (!isOn) {
        return;
    }
    // With medium on and low off, `aboveLow` is medium and gets set; with neither on, the level is
    // high.
    const Level aboveLow = graphicsMediumToggle->IsOn() ? Level::Medium : Level::High;
    GraphicsQualityManager::SetCurrentLevel(graphicsLowToggle->IsOn() ? Level::Low : aboveLow);
}

void SettingsPopup::ChooseNextLanguage() {
    // Wraps round: with three languages, index 2 gives 3 % 3 = 0. The array must not be empty, as
    // the remainder by zero is undefined.
    ChooseLanguage((_currentLanguageIndex + 1) % static_cast<int>(languageDataArray.size()));
}

void SettingsPopup::ChooseLanguage(int index) {
    // `at` throws for an index outside the array, before the language is changed.
    BackendLocalization::ChangeLanguage(languageDataArray.at(static_cast<std::size_t>(index)).languageName);
    ShowCurrentLanguage();
}

void SettingsPopup::ShowCurrentLanguage() {
    const auto language =
        std::ranges::find(languageDataArray, Localization::GetCurrentLanguage(), &LanguageData::languageName);
    // A current language that the array lacks leaves the flag, the name and the index as they
    // were.
    if (language == languageDataArray.end()) {
        return;
    }
    _currentLanguageIndex = static_cast<int>(language - languageDataArray.begin());
    if (languageDropdown) {
        // Notifying would call `ChooseLanguage`, which leads back here.
        languageDropdown->SetValueWithoutNotify(_currentLanguageIndex);
    }
    languageFlagImage->SetSprite(language->flagSprite);
    languageNameText->SetText(_localizer->GetText(language->languageTerm));
}

} // namespace tide
