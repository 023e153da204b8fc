#pragma once

#include "engine/scene/Component.h"
#include "game/core/processes/ProcessFlag.h"

namespace tide {

class Pauser;

/// While enabled, holds one set of flags paused and lifts a pause from another; disabling swaps the two.
class PauseBeh final : public Component {
public:
    ProcessFlag pauseFlag = ProcessFlag::None;
    ProcessFlag unPauseFlag = ProcessFlag::None;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Pauser> _pauser;
};

/// Requests a pause for as long as it is enabled. It needs no container.
class PauseComponent final : public Component {
public:
    ProcessFlag flag = ProcessFlag::None;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tide
