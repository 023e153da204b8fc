#include "game/player/input/InputManager.h"

#include "engine/inject/Container.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/player/input/InputProviders.h"

namespace tide {

namespace {

constexpr float REST_INPUT_SQ = 0.01f;

} // namespace

void input::InputManager::Construct(Container& container) {
    _axes = MovementAxes(container);
    _update = container.ResolveShared<UpdateProcessHelper>();
}

void input::InputManager::OnCreate() {
    _inputProviders = GetNode().GetComponents<InputProvider>();
}

void input::InputManager::OnStart() {
    _update->Start({this, &InputManager::Tick}, ProcessFlag::Player);
}

void input::InputManager::OnDisable() {
    _axes.Set({});
}

void input::InputManager::Tick() {
    Vec2 sum;
    for (const InputProvider* provider : _inputProviders) {
        sum += provider->GetInput();
    }
    const bool isAtRest = SqrLength(sum) <= REST_INPUT_SQ;
    if (!isAtRest || !_zeroInput) {
        _axes.Set(isAtRest ? Vec2() : sum);
    }
    _zeroInput = isAtRest;
}

} // namespace tide
