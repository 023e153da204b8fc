#pragma once

#include "game/data/records/RecordList.h"

namespace tide::records {

/// A completed step of the step tutorial.
class TutorialStepCompleted final : public Record<TutorialStepCompleted> {
public:
    [[nodiscard]] ServerSeconds GetTime() const { return _time; }
    void SetTime(ServerSeconds time) { Change(_time, time); }

    [[nodiscard]] int GetProgress() const { return _progress; }
    void SetProgress(int progress) { Change(_progress, progress); }

    [[nodiscard]] const models::TutorialStepModel* GetModel() const { return _model.Get(); }
    void SetModel(const models::TutorialStepModel* model) { ChangeModel(_model, model); }

    void ListFields(FieldVisitor& field) override;

private:
    ServerSeconds _time = 0;
    int _progress = 0;
    ModelReference<models::TutorialStepModel> _model;
};

/// How far one scripted tutorial has come.
class TutorialProgress final : public Record<TutorialProgress> {
public:
    [[nodiscard]] const models::TutorialModel* GetTutorial() const { return _tutorial.Get(); }
    void SetTutorial(const models::TutorialModel* tutorial) { ChangeModel(_tutorial, tutorial); }

    [[nodiscard]] const models::TutorialStep* GetTutorialStep() const { return _tutorialStep.Get(); }
    void SetTutorialStep(const models::TutorialStep* tutorialStep) {
        ChangeModel(_tutorialStep, tutorialStep);
    }

    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    void SetIsCompleted(bool isCompleted) { Change(_isCompleted, isCompleted); }

    /// The ids of the loot actions whose catch reached the hero, so that a step run again never gives it
    /// twice. A save from before it was kept reads as nothing received.
    [[nodiscard]] RecordList<std::string>& GetReceivedLoot() const { return *_receivedLoot; }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::TutorialModel> _tutorial;
    ModelReference<models::TutorialStep> _tutorialStep;
    bool _isCompleted = false;
    Child<RecordList<std::string>> _receivedLoot;
};

/// The progress of both tutorials.
class TutorialData final : public Record<TutorialData> {
public:
    [[nodiscard]] RecordList<TutorialStepCompleted>& GetCompletedSteps() const { return *_completedSteps; }

    [[nodiscard]] RecordList<TutorialProgress>& GetTutorials() const { return *_tutorials; }

    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { Change(_enabled, enabled); }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<TutorialStepCompleted>> _completedSteps;
    Child<RecordList<TutorialProgress>> _tutorials;
    bool _enabled = false;
};

} // namespace tide::records
