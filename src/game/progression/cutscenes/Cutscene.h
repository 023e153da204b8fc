#pragma once

#include "engine/base/Event.h"
#include "game/core/GameBeh.h"
#include "game/data/models/story/StoryEnums.h"

namespace tide {

/// A short scripted scene, which `CutsceneManager` plays in the letterbox.
class Cutscene : public GameBeh {
public:
    CutsceneName sceneName = CutsceneName::None;

    Event<Cutscene&> RunSceneRequested;
    Event<Cutscene&> SceneFinished;

    [[nodiscard]] CutsceneName GetName() const { return sceneName; }
    [[nodiscard]] bool IsFinishedSuccessful() const { return _finishedSuccessful; }

    /// Not a pure question: a cutscene may find here that it has nothing left to do.
    [[nodiscard]] virtual bool CanRun() = 0;
    [[nodiscard]] virtual bool IsCompleted() const = 0;
    virtual void Run() = 0;
    /// Undoes an earlier run, ahead of a forced one.
    virtual void ResetScene() {}

protected:
    void Finish(bool success);

private:
    virtual void OnFinish() = 0;
    virtual void OnFail() {}

    bool _finishedSuccessful = false;
};

} // namespace tide
