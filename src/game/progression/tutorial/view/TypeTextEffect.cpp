#include "game/progression/tutorial/view/TypeTextEffect.h"

#include "engine/canvas/Text.h"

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

Routine TypeTextEffect::Type() {
    co_await WaitSeconds{delayBetweenChars};
    for (int index = 0; index < _textComponent->GetCharacterCount(); ++index) {
        _textComponent->SetCharacterColor(index, _textColor);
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
