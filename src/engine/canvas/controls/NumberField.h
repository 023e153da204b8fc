#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/input/Key.h"

#include <string>

namespace tide {

class Text;
struct Touch;

/// A whole number that is typed in after a tap, until Enter, Escape or a touch elsewhere.
class NumberField final : public Selectable, public IPointerClickHandler {
public:
    /// Keeps what is typed within the range of `int`.
    static constexpr std::size_t MAX_LENGTH = 9;

    Link<Text> label{this, "label"};

    /// Only on a change.
    Event<const std::string&> onValueChanged;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// None while the text is no whole number.
    [[nodiscard]] std::optional<int> GetNumber() const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetFocused(bool isFocused);
    void OnTyped(const std::string& characters);
    void OnKey(Key key, bool isDown);
    void OnAnyPress(const Touch& touch);
    void ShowText();

    std::string _text;
    bool _isFocused = false;
};

} // namespace tide
