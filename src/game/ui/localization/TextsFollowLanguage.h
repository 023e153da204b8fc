#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// On a change of language, every text of the scenes, shown or hidden, that holds a term's text of another
/// language takes that term's text in the new one, whoever wrote it: the warnings, names and titles that
/// their views wrote once, as well as those that keep a key of their own.
class TextsFollowLanguage final : public Component {
private:
    void OnCreate() override;
    void TranslateEveryText();
};

} // namespace tide
