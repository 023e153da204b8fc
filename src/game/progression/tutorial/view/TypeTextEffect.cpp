#include "game/progression/tutorial/view/TypeTextEffect.h"

#include "engine/base/Time.h"
#include "engine/canvas/Text.h"

#include <algorithm>

namespace tide {

void TypeTextEffect::CompleteImmediately() {
    StopAllRoutines();
    Complete();
}

void TypeTextEffect::OnCreate() {
    _textComponent = GetComponent<Text>();
    _textColor = _textComponent->GetColor();
}

void TypeTextEffect::OnEnable() {
    _isComplete = false;
    _textComponent->ClearCharacterColors();
    _textComponent->SetColor(_textColor.WithAlpha(0));
    StartRoutine(Type());
}

// One character more comes with each `delayBetweenChars` of game time, however few frames that time is
// drawn in: on a slow device a frame may cover the time of several characters.
Routine TypeTextEffect::Type() {
    co_await WaitSeconds{delayBetweenChars};
    const double start = Time::GetGameTime();
    const int count = _textComponent->GetCharacterCount();
    for (int shown = 0; shown < count;) {
        const double typingSeconds = Time::GetGameTime() - start;
        const int due = std::min(count, 1 + static_cast<int>(typingSeconds / delayBetweenChars));
        for (; shown < due; ++shown) {
            _textComponent->SetCharacterColor(shown, _textColor);
        }
        co_await WaitSeconds{delayBetweenChars};
    }
    Complete();
}

void TypeTextEffect::Complete() {
    _textComponent->ClearCharacterColors();
    _textComponent->SetColor(_textColor);
    _isComplete = true;
    TypeCompleteEvent.Invoke();
}

} // namespace tide
