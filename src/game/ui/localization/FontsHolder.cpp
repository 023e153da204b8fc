/*
 * Hands the font of the current language to the texts that subscribed. A change of language
 * reaches ApplyFontOf, which picks the entry and invokes the event, and each TextFontChanger then
 * sets the font on its text. The holder has to be created before they subscribe, since a listener
 * that finds no holder is dropped, not kept for later.
 */
#include "game/ui/localization/FontsHolder.h"

#include "engine/base/RunLocal.h"
#include "engine/canvas/Text.h"
#include "engine/text/Font.h"
#include "platform/Localization.h"
#include "platform/backend/BackendLocalization.h"

#include <algorithm>

namespace tide {

namespace {
RunLocal<Ref<FontsHolder>> instance;
}

void FontsHolder::SubscribeFont(const Callback<Font&>& listener) {
    FontsHolder* holder = instance->Get();
    if (!holder) {
        return;
    }
    holder->_onFontChanged.Add(listener);
    // The event tells only of later changes, so a latecomer is served here.
    if (holder->_activeFont) {
        listener(*holder->_activeFont);
    }
}

void FontsHolder::UnsubscribeFont(const Callback<Font&>& listener) {
    if (FontsHolder* holder = instance->Get()) {
        holder->_onFontChanged.Remove(listener);
    }
}

void FontsHolder::OnCreate() {
    *instance = this;
    ApplyFontOf(Localization::GetCurrentLanguage());
    BackendLocalization::OnLocalizationChanged().Add({this, &FontsHolder::ApplyFontOf});
}

void FontsHolder::ApplyFontOf(const std::string& language) {
    const auto entry = std::ranges::find(fonts, language, &FontSettings::languageName);
    // The first entry of a name wins. Two languages that share a font cause no call when one
    // replaces the other.
    if (entry != fonts.end() && entry->font && entry->font != _activeFont) {
        _activeFont = entry->font;
        _onFontChanged.Invoke(*_activeFont);
    }
}

void TextFontChanger::OnCreate() {
    if (!text) {
        text = GetComponent<Text>();
    }
}

void TextFontChanger::OnStart() {
    FontsHolder::SubscribeFont({this, &TextFontChanger::SetFont});
}

void TextFontChanger::OnDestroy() {
    FontsHolder::UnsubscribeFont({this, &TextFontChanger::SetFont});
}

void TextFontChanger::SetFont(Font& font) {
    if (text) {
        text->SetFont(&font);
    }
}

} // namespace tide
