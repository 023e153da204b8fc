#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace tide {

class Text;

/// Types out the text on its node whenever the node is switched on.
class TypeTextEffect final : public Component {
public:
    float delayBetweenChars = 0.05f; ///< Seconds.
    Event<> TypeCompleteEvent;

    [[nodiscard]] bool IsComplete() const { return _isComplete; }
    void CompleteImmediately();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Type();
    void Complete();

    Ref<Text> _textComponent;
    Color _textColor;
    bool _isComplete = false;
};

} // namespace tide
