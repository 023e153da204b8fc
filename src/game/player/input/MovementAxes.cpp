/*
 * Resolves two tagged float variables from the container and treats them as one vector. A
 * default-constructed object has resolved neither, so assign one built from a container before
 * calling Get or Set.
 */
#include "game/player/input/MovementAxes.h"

#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"
#include "game/core/toolkit/FloatVariable.h"

namespace tide {

MovementAxes::MovementAxes(Container& container)
    : _horizontalInput(container.Resolve<FloatVariable>(InjectTag::HorizontalInput)),
      _verticalInput(container.Resolve<FloatVariable>(InjectTag::VerticalInput)) {}

Vec2 MovementAxes::Get() const {
    return {_horizontalInput->GetValue(), _verticalInput->GetValue()};
}

void MovementAxes::Set(Vec2 input) const {
    _horizontalInput->SetValue(input.x);
    _verticalInput->SetValue(input.y);
}

} // namespace tide
