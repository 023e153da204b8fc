/*
 * Rewrites the texts in the scenes after a change of language, working from what they show and not
 * from keys.
 */
#include "game/ui/localization/TextsFollowLanguage.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "game/ui/localization/TranslateAgain.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

void TextsFollowLanguage::OnCreate() {
    BackendLocalization::OnLocalizationChanged().Add({this, &TextsFollowLanguage::TranslateEveryText});
}

void TextsFollowLanguage::TranslateEveryText() {
    for (Text* text : Scenes::FindComponents<Text>(Search::IncludeInactive)) {
        if (!text->GetText().empty()) {
            // A text that comes back the same, such as a number or a player's own words, is not
            // set again.
            if (std::string now = TranslateAgain(text->GetText()); now != text->GetText()) {
                text->SetText(std::move(now));
            }
        }
    }
}

} // namespace tide
