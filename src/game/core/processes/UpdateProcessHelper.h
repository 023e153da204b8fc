#pragma once

#include "engine/base/Event.h"
#include "engine/base/Predicate.h"
#include "game/core/processes/ProcessFlag.h"

#include <memory>

namespace tide {

class Process;
class ProcessManager;

/// Runs one callback every tick, or at an interval, under a flag. Each user has a helper of its own, and the
/// update ends with the helper.
///
///     _update = container.ResolveShared<UpdateProcessHelper>();
///     _update->Start({this, &Hunger::Tick}, ProcessFlag::MainGameplay);
class UpdateProcessHelper : public Object {
public:
    class Factory : public Object {
    public:
        explicit Factory(ProcessManager& processes);
        [[nodiscard]] std::shared_ptr<UpdateProcessHelper> Create() const;

    private:
        Ref<ProcessManager> _processManager;
    };

    explicit UpdateProcessHelper(ProcessManager& processes);
    ~UpdateProcessHelper() override;

    /// Raised one tick after the stop condition has ended the update; never for `Stop` or a restart.
    Event<> OnStop;

    /// Replaces the running update. With an interval above 0 the callback gets the seconds gathered since its
    /// last call; the stop condition is still asked every tick.
    void Start(Callback<float> update, ProcessFlag flag, Predicate<> stopCondition = {},
               float intervalSeconds = 0);
    void Stop();
    void Pause();
    void UnPause();

    /// True from the update's first tick to its end, paused or not.
    [[nodiscard]] bool IsActive() const;

    /// Listens to `OnStop` until the update next ends. Only the latest such listener is removed then.
    void SubscribeOnStop(const Callback<>& listener);
    void UnsubscribeOnStop(const Callback<>& listener = {});

private:
    void Accumulate(float dt);
    void NotifyStopped();

    Ref<ProcessManager> _processManager;
    std::shared_ptr<Process> _process;
    Callback<float> _intervalUpdate;
    Callback<> _listener;
    float _timer = 0;
    float _interval = 0;
};

} // namespace tide
