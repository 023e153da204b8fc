#pragma once

#include "engine/base/Disposable.h"
#include "engine/base/Ref.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/progression/tutorial/Subscriptions.h"

#include <memory>

namespace tide {

class SceneNode;

/// Listens for one moment that deserves a hint. The manager, the queue of held-back steps and the popup
/// share it.
class TutorStep : public Object, public IDisposable, public std::enable_shared_from_this<TutorStep> {
public:
    explicit TutorStep(const models::TutorialStepModel& model) : _model(model) {}

    /// The moment has come.
    Event<TutorStep&> Executing;
    /// The popup that showed it has closed.
    Event<TutorStep&> Completed;

    [[nodiscard]] const models::TutorialStepModel& GetModel() const { return _model; }
    [[nodiscard]] TutorialStepType GetType() const { return _model.type; }
    /// What the popup may stand beside; only a clicked button gives one.
    [[nodiscard]] SceneNode* GetTarget() const { return _target.Get(); }

    virtual void Subscribe() = 0;
    void UnSubscribe() { _subscriptions.Clear(); }
    void Dispose() override { UnSubscribe(); }

    void Execute() {
        const std::shared_ptr<TutorStep> self = shared_from_this();
        UnSubscribe();
        Executing.Invoke(*this);
    }
    void SetAsCompleted() { Completed.Invoke(*this); }

protected:
    const models::TutorialStepModel& _model;
    Subscriptions _subscriptions;
    Ref<SceneNode> _target;
};

} // namespace tide
