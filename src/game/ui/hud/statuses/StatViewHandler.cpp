/*
 * Draws a value on whatever node the caller passes in, looking up the needed component on each
 * call. Only `HelperViewStatHandler` carries state from one call to the next: the last value and
 * its time.
 */
#include "game/ui/hud/statuses/StatViewHandler.h"

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/FormatText.h"
#include "game/ui/hud/statuses/StatusView.h"

namespace tide {

void TextViewStatHandler::Handle(SceneNode& view, float value) {
    Handle(view, FormatText("{0}", value));
}

void TextViewStatHandler::Handle(SceneNode& view, std::string_view text) {
    if (auto* label = view.GetComponent<Text>()) {
        label->SetText(text);
    }
}

void VisibleViewStatHandler::Handle(SceneNode& view, float value) {
    view.SetActive(value >= 1);
}

void ProgressViewStatHandler::Handle(SceneNode& view, float value) {
    if (auto* image = view.GetComponent<Image>()) {
        image->SetFillAmount(value / static_cast<float>(std::max(StatusView::GetMaxValue(), 1)));
    }
}

void HelperViewStatHandler::Handle(SceneNode& view, float value) {
    auto* label = view.GetComponent<Text>();
    if (!label) {
        return;
    }
    const double now = Time::GetGameTime();
    // Two calls at the same game time would divide by zero, so the text then stays as it was. A
    // fall from 50 to 47 over 2 seconds writes 1.50, and a rise gives a negative number.
    if (now > _prevTime) {
        label->SetText(FormatText("{0:0.00}", (_prevValue - value) / (now - _prevTime)));
    }
    _prevValue = value;
    _prevTime = now;
}

void HelperViewStatHandler::OnEnable() {
    _prevValue = 0;
    _prevTime = Time::GetGameTime();
}

} // namespace tide
