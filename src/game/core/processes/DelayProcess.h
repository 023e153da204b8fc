#pragma once

#include "engine/base/Callback.h"
#include "game/core/processes/Process.h"

namespace tide {

/// A link of a chain that waits.
class DelayProcess final : public Process {
public:
    struct Factory : Object {
        [[nodiscard]] std::shared_ptr<DelayProcess> Create(float seconds, Callback<> endCallback = {}) const;
    };

    explicit DelayProcess(float seconds, Callback<> endCallback = {})
        : _timer(seconds), _endCallback(std::move(endCallback)) {}

    /// In seconds; the last tick may take it below zero.
    [[nodiscard]] float GetTimeLeft() const { return _timer; }

private:
    void Update(float dt) override;

    float _timer;
    Callback<> _endCallback;
};

} // namespace tide
