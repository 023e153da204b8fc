#pragma once

#include "game/core/GameBeh.h"

namespace tide {

class CutsceneManager;
class Dropdown;
class MyButton;
class TutorialsManager;

/// Plays any cutscene on demand, even one that has been seen.
class CutsceneRunner final : public GameBeh {
public:
    Link<Dropdown> cutsceneDropdown{this, "cutsceneDropdown"};
    Link<MyButton> runCutsceneButton{this, "runCutsceneButton"};

private:
    void OnCreate() override;
    void OnEnable() override { FillScenesDropdown(); }

    void FillScenesDropdown();
    [[nodiscard]] std::string GetSelectedCutscene() const;
    void OnRunCutscene();

    Ref<CutsceneManager> _cutsceneManager;
};

/// Skips the running tutorial.
class NotImportantTutorToggles final : public Component {
public:
    Link<MyButton> skipTuturButton{this, "skipTuturButton"};

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnSkipTutor();

    Ref<TutorialsManager> _tutorialsManager; ///< Empty for a player who has finished every tutorial.
};

} // namespace tide
