/*
 * Offers two story shortcuts: playing a cutscene chosen from a list and finishing the tutorial.
 * The list is rebuilt from the scene on enabling, and its options are enum names, so the choice is
 * turned back into a cutscene by parsing the option's text.
 */
#include "game/services/developer/StoryControls.h"

#include "engine/base/EnumNames.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/progression/cutscenes/Cutscene.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/tutorial/TutorialsManager.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

void CutsceneRunner::OnCreate() {
    _cutsceneManager = Scenes::FindComponent<CutsceneManager>();
    runCutsceneButton->onClick.Add({this, &CutsceneRunner::OnRunCutscene});
}

void CutsceneRunner::FillScenesDropdown() {
    cutsceneDropdown->ClearOptions();
    for (const Cutscene* cutscene : Scenes::FindComponents<Cutscene>(Search::IncludeInactive)) {
        cutsceneDropdown->AddOption({EnumName(cutscene->GetName())});
    }
}

std::string CutsceneRunner::GetSelectedCutscene() const {
    const auto& options = cutsceneDropdown->GetOptions();
    // The dropdown's value is an index into the options, so an empty list is ruled out first.
    return options.empty() ? "" : options[static_cast<std::size_t>(cutsceneDropdown->GetValue())].text;
}

void CutsceneRunner::OnRunCutscene() {
    // Text that matches no cutscene becomes None, which is still passed on to the manager.
    const CutsceneName name = ParseEnum<CutsceneName>(GetSelectedCutscene()).value_or(CutsceneName::None);
    _cutsceneManager->PlayScene(name, true);
}

void NotImportantTutorToggles::Construct(Container& container) {
    _tutorialsManager = container.TryResolve<TutorialsManager>();
}

void NotImportantTutorToggles::OnCreate() {
    skipTuturButton->onClick.Add({this, &NotImportantTutorToggles::OnSkipTutor});
}

void NotImportantTutorToggles::OnSkipTutor() {
    if (_tutorialsManager) {
        _tutorialsManager->ForceFinish();
    }
}

} // namespace tide
