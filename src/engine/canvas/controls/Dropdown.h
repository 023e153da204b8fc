#pragma once

#include "engine/canvas/controls/Button.h"

#include <string>
#include <vector>

namespace tide {

class Image;
class Sprite;
class Text;

/// Shows one of several options, and a list of them all when tapped.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    struct Option {
        std::string text;
        Sprite* image = nullptr;
    };

    Link<Text> captionText{this, "captionText"};
    Ref<Image> captionImage;
    /// A child that is active while the choice is open. It hangs below, or stands above where room is short.
    Link<RectTransform> list{this, "list"};
    Link<SceneNode> rows{this, "rows"};
    /// Adds one option's row to `rows`.
    Button& (*buildRow)(SceneNode& rows, const Option& option, bool isChosen) = nullptr;

    /// Only on a change.
    Event<int> onValueChanged;

    [[nodiscard]] const std::vector<Option>& GetOptions() const { return _options; }
    void AddOption(Option option);
    /// Also goes back to index 0, without notice.
    void ClearOptions();

    /// The index of the chosen option.
    [[nodiscard]] int GetValue() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void ShowCaption();
    void FillList();
    void PlaceList();

    std::vector<Option> _options;
    int _value = 0;
};

} // namespace tide
