#include "game/player/input/InputManager.h"

#include "engine/base/RunLocal.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/inject/Container.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/player/input/InputProviders.h"
#include "game/player/input/TouchListener.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float REST_INPUT_SQ = 0.01f;

/// Whether what was held as the last scene went waited to be let go of: a key held through the window that
/// chose a landing does not walk the hero off on the island, though one that walked him into a passage walks
/// him on.
RunLocal<bool> waitedAsTheSceneWent;

} // namespace

void input::InputManager::Construct(Container& container) {
    _axes = MovementAxes(container);
    _touchListener = container.Resolve<TouchListener>();
    _joystick = container.TryResolve<Joystick>();
    _processManager = container.Resolve<ProcessManager>();
    _update = container.ResolveShared<UpdateProcessHelper>();
    _holdWatch = container.ResolveShared<UpdateProcessHelper>();
}

void input::InputManager::OnCreate() {
    _inputProviders = GetNode().GetComponents<InputProvider>();
}

void input::InputManager::OnStart() {
    _waitsForRelease = *waitedAsTheSceneWent;
    _update->Start({this, &InputManager::Tick}, ProcessFlag::Player);
    _holdWatch->Start({this, &InputManager::NoteHold}, ProcessFlag::Independent);
}

void input::InputManager::OnDisable() {
    _axes.Set({});
}

bool input::InputManager::IsHeld() const {
    return !_touchListener->IsMovingEnabled() || _touchListener->IsCoveredByPopup() || IsWorldStill() ||
           !_joystick || !_joystick->IsActiveAndEnabled();
}

bool input::InputManager::IsWorldStill() const {
    // A lesson stills the world while its card is read. The hero walks by the engine's clock, not the
    // world's, so he is held here to stand still with it.
    return _processManager->GetTimeScale() == 0;
}

void input::InputManager::Tick() {
    // A key or a stick held through a card or a window does not walk him off the moment it goes: it is let go
    // of and pressed again first. Two opposite keys that cancel out are still held.
    const Vec2 held = SumInputs();
    _waitsForRelease = IsHeld() || (_waitsForRelease && IsAnyPressed());
    *waitedAsTheSceneWent = _waitsForRelease;
    const Vec2 sum = _waitsForRelease ? Vec2() : held;
    const bool isAtRest = SqrLength(sum) <= REST_INPUT_SQ;
    if (!isAtRest || !_zeroInput) {
        _axes.Set(isAtRest ? Vec2() : sum);
    }
    _zeroInput = isAtRest;
}

void input::InputManager::NoteHold() {
    if (IsHeld()) {
        _waitsForRelease = true;
        *waitedAsTheSceneWent = true;
    }
}

bool input::InputManager::IsAnyPressed() const {
    return std::ranges::any_of(_inputProviders, &InputProvider::IsPressed);
}

Vec2 input::InputManager::SumInputs() const {
    Vec2 sum;
    for (const InputProvider* provider : _inputProviders) {
        sum += provider->GetInput();
    }
    return sum;
}

} // namespace tide
