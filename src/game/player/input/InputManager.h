#pragma once

#include "engine/scene/Component.h"
#include "game/player/input/MovementAxes.h"

#include <memory>
#include <vector>

namespace tide {

class InputProvider;
class UpdateProcessHelper;

namespace input {

/// Sums the input providers on its node into the movement axes. While they rest it writes nothing, so that
/// navigation can steer the hero through the same axes.
class InputManager final : public Component {
private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void Tick();

    std::vector<InputProvider*> _inputProviders;
    MovementAxes _axes;
    std::shared_ptr<UpdateProcessHelper> _update;
    bool _zeroInput = false;
};

} // namespace input

} // namespace tide
