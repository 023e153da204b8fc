#pragma once

#include "engine/base/Predicate.h"
#include "game/core/processes/Process.h"

namespace tide {

/// Calls back with the time of every tick until the stop condition holds after a call. It fails once the
/// callback's owner is gone.
class UpdateProcess final : public Process {
public:
    struct Factory : Object {
        [[nodiscard]] std::shared_ptr<UpdateProcess> Create(Callback<float> callback,
                                                            Predicate<> stopCondition = {}) const;
    };

    UpdateProcess(Callback<float> callback, Predicate<> stopCondition)
        : _callback(std::move(callback)), _stopCondition(std::move(stopCondition)) {}

private:
    void Update(float dt) override;

    Callback<float> _callback;
    Predicate<> _stopCondition;
};

} // namespace tide
