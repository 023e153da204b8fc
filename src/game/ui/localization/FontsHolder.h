#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace tide {

class Font;
class Text;

/// Knows the font of each language and tells its listeners when another is needed. There is one.
class FontsHolder final : public Component {
public:
    struct FontSettings {
        std::string languageName;
        Ref<Font> font;
    };

    /// A language without an entry keeps the font that is in use.
    std::vector<FontSettings> fonts;

    /// The listener gets the active font at once. Without a holder both do nothing.
    static void SubscribeFont(const Callback<Font&>& listener);
    static void UnsubscribeFont(const Callback<Font&>& listener);

private:
    void OnCreate() override;
    void ApplyFontOf(const std::string& language);

    Event<Font&> _onFontChanged;
    Ref<Font> _activeFont;
};

/// Keeps a text in the font of the current language.
class TextFontChanger final : public Component {
public:
    /// The one on this node unless set.
    Ref<Text> text;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void SetFont(Font& font);
};

} // namespace tide
