#pragma once

#include "engine/base/Callback.h"
#include "game/core/processes/Process.h"

namespace tide {

/// A link of a chain that makes one call and is done, even under a paused flag.
class CallbackProcess final : public Process {
public:
    struct Factory : Object {
        [[nodiscard]] std::shared_ptr<CallbackProcess> Create(Callback<> callback) const;
    };

    explicit CallbackProcess(Callback<> callback) : _callback(std::move(callback)) {}

private:
    void Init() override;
    void OnSuccess() override;

    Callback<> _callback;
};

} // namespace tide
