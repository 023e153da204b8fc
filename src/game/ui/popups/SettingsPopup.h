#pragma once

#include "game/ui/WinBase.h"

#include <string>
#include <vector>

namespace tide {

class Dropdown;
class ILocalizationManager;
class Image;
class MyButton;
class Sprite;
class Text;
class Toggle;

/// Sound, music, graphics quality and language. Each takes effect at once, and is stored by its owner.
/// Creating the popup applies the stored graphics level.
class SettingsPopup final : public WinBase {
public:
    struct LanguageData {
        std::string languageName; ///< Its code.
        std::string languageTerm; ///< The key of the name to show.
        Sprite* flagSprite = nullptr;
    };

    // Each pair, and the three levels, stand in a toggle group.
    Link<Toggle> soundOnToggle{this, "soundOnToggle"};
    Link<Toggle> soundOffToggle{this, "soundOffToggle"};
    Link<Toggle> musicOnToggle{this, "musicOnToggle"};
    Link<Toggle> musicOffToggle{this, "musicOffToggle"};
    Link<Toggle> graphicsLowToggle{this, "graphicsLowToggle"};
    Link<Toggle> graphicsMediumToggle{this, "graphicsMediumToggle"};
    Link<Toggle> graphicsHighToggle{this, "graphicsHighToggle"};

    // These two lead nowhere, and are drawn locked.
    Link<MyButton> developersButton{this, "developersButton"};
    Link<MyButton> contactUsButton{this, "contactUsButton"};
    // A layout offers the button that steps through the languages, the drop-down, or both.
    Ref<MyButton> changeLanguageButton;
    Ref<Dropdown> languageDropdown;
    Link<Image> languageFlagImage{this, "languageFlagImage"};
    Link<Text> languageNameText{this, "languageNameText"};
    std::vector<LanguageData> languageDataArray;

    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void FillDropdown();
    void ShowSettings();
    void SetListening(bool isListening);

    void OnSoundChanged(bool isOn);
    void OnMusicChanged(bool isOn);
    void OnGraphicsChanged(bool isOn);
    void ChooseNextLanguage();
    void ChooseLanguage(int index);
    void ShowCurrentLanguage();

    Ref<ILocalizationManager> _localizer;
    int _currentLanguageIndex = 0;
};

} // namespace tide
