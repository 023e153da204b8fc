#pragma once

#include "engine/base/Color.h"
#include "game/core/GameBeh.h"

#include <string_view>

namespace tide {

class Text;
class Toggle;

/// Colours a label by the state of the toggle on its node.
class ToggleController final : public GameBeh {
public:
    Link<Text> labelText{this, "labelText"};
    Color selectedLabelColor;
    Color notSelectedLabelColor;

    [[nodiscard]] Toggle& GetToggle() const;
    void SetLabelText(std::string_view text);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ColorLabel(bool isOn);
};

} // namespace tide
