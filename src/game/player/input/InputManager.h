#pragma once

#include "engine/scene/Component.h"
#include "game/player/input/MovementAxes.h"

#include <memory>
#include <vector>

namespace tide {

class InputProvider;
class Joystick;
class ProcessManager;
class TouchListener;
class UpdateProcessHelper;

namespace input {

/// Sums the input providers on its node into the movement axes. While they rest it writes nothing, so that
/// navigation can steer the hero through the same axes.
class InputManager final : public Component {
public:
    /// Whether a finger cannot steer the hero now: the listener drops the fingers' moves (a tutorial, an
    /// outdated build), a popup covers the screen, a lesson's card stills the world while it is read, or the
    /// joystick is away with the HUD (a window, building, a cutscene, death). The keys and a stick that was
    /// already held count as resting then, and after it until they are let go of.
    [[nodiscard]] bool IsHeld() const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    [[nodiscard]] bool IsWorldStill() const;
    void Tick();
    /// Notes a hold even while the hero's tick stands still, as through a pause under the shop or while his
    /// line or hook is out: a key held or pressed meanwhile still waits to be let go of once it ends.
    void NoteHold();
    [[nodiscard]] Vec2 SumInputs() const;
    /// Whether any of the providers is held down, whatever they sum to.
    [[nodiscard]] bool IsAnyPressed() const;

    std::vector<InputProvider*> _inputProviders;
    MovementAxes _axes;
    Ref<TouchListener> _touchListener;
    Ref<Joystick> _joystick;
    Ref<ProcessManager> _processManager;
    std::shared_ptr<UpdateProcessHelper> _update;
    std::shared_ptr<UpdateProcessHelper> _holdWatch;
    bool _zeroInput = false;
    /// Whether what was held down through a hold, or pressed during it, has not yet been let go of since.
    bool _waitsForRelease = false;
};

} // namespace input

} // namespace tide
