/*
 * The number overload and `Clear` both write the label through here.
 */
#include "game/ui/hud/statuses/IStatViewHandler.h"

#include "engine/canvas/Text.h"

namespace tide {

void StatusViewTextHandler::Handle(std::string_view readyText) {
    text->SetText(readyText);
}

} // namespace tide
