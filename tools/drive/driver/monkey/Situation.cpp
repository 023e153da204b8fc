/*
 * Answers yes-or-no questions about the running game by looking at its live objects: the window
 * manager, components found in the scene, and services resolved from the injection container. The
 * hero's node gates the questions put to the project container, which answer no before resolving
 * anything while he is absent. DescribeSituation joins the open windows and the hero's place and
 * states into one line of text, and PickControls narrows the surveyed items down to random ones to
 * tap.
 */
#include "drive/driver/monkey/Situation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/inject/Context.h"
#include "engine/scene/Scenes.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/toolkit/states/State.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/navigation/PlayerRemote.h"
#include "game/player/navigation/WalkTowardsEnemy.h"
#include "game/progression/tutorial/TutorialsManager.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/services/ads/AdCard.h"
#include "game/ui/GUIManager.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

SceneNode* FindHero() {
    return InjectHelper::GetPlayerTrm();
}

bool IsNothingOpen() {
    // Without a GUI manager no window counts as open, and the tutorial card alone decides. The
    // exception for the speech bubble covers popups, not windows.
    const GUIManager* gui = GUIManager::GetInstance();
    const bool isWindowOpen =
        gui && (gui->IsAnyWindowOpen() || gui->IsAnyPopupOpenedBesides(WindowType::DialogueBubble));
    return !isWindowOpen && !Scenes::FindComponent<TutorialPopup>();
}

bool IsBuilding() {
    // The hero is tested first so that the game mode is not resolved while there is none; any mode
    // but the main one then counts as building.
    return FindHero() &&
           Context::GetProjectContainer().Resolve<CurrentGameMode>().GetGameMode() != GameMode::MainGamePlay;
}

bool IsDeveloperToolOpen() {
    return std::ranges::count(ListOpenWindows(), "Strange") > 0 || !FindNodesAt("DebugConsole/Log").empty();
}

bool IsDeveloperTool(const UiItem& item) {
    return item.node->GetPath().starts_with("DebugConsole/");
}

bool IsAdvertisementPlaying() {
    return Scenes::FindComponent<AdCard>() != nullptr;
}

bool IsDrawnPale(const Selectable& control) {
    const Graphic* face = control.targetGraphic.Get();
    const auto* image = dynamic_cast<const Image*>(face);
    if (face && (face->GetStateTint() != Color::White() || (image && image->greyscale))) {
        return true;
    }
    // The search starts at the control's own node and climbs. The first enabled group that either
    // greys or keeps colour settles it, so a button whose own group keeps its colours is not pale
    // inside a greyed window. A group that sets both counts as greying.
    for (const SceneNode* above = &control.GetNode(); above; above = above->GetParent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && (group->greyscale || group->keepsColour)) {
            return group->greyscale;
        }
    }
    return false;
}

bool IsBeingTaught() {
    Container* container = Context::FindContainerFor(nullptr);
    const TutorialsManager* tutorials = container ? container->TryResolve<TutorialsManager>() : nullptr;
    return tutorials && tutorials->IsRunning();
}

bool IsAtLarge() {
    return FindHero() && IsNothingOpen() && !IsBuilding();
}

bool CanCastRod() {
    return FindHero() && Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>().CanFishing();
}

bool IsSwimming() {
    return FindHero() && Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>().IsPlayerInWater();
}

bool IsMoving() {
    return FindHero() && Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>().IsPlayerMoving();
}

bool IsWalkedToAGoal() {
    Container* container = Context::FindContainerFor(nullptr);
    const PlayerRemote* remote = container ? container->TryResolve<PlayerRemote>() : nullptr;
    const auto* approach = Scenes::FindComponent<WalkTowardsEnemy>();
    // Either walk is enough, and a missing remote or approach simply counts as not walking.
    return (remote && remote->IsWalking()) || (approach && approach->IsApproaching());
}

// With one window named Bag open and an idle hero, the line may read "open: Bag; hero at 1.0, 0.0,
// 2.5: Idle". Without a hero it ends after the windows.
std::string DescribeSituation() {
    std::string text = "open:";
    for (const std::string& window : ListOpenWindows()) {
        text += " " + window;
    }
    if (IsAdvertisementPlaying()) {
        text += " (an advertisement over them)";
    }
    if (const SceneNode* hero = FindHero()) {
        const Vec3 place = hero->GetPosition();
        text += fmt::format("; hero at {:.1f}, {:.1f}, {:.1f}:", place.x, place.y, place.z);
        for (const State* state : hero->GetComponentsInChildren<State>()) {
            text += " " + state->GetNode().GetName();
        }
    }
    return text;
}

std::vector<UiItem> PickControls(RandomGenerator& random, std::size_t count, std::string_view pathSuffix) {
    const std::string quit = BackendLocalization::Get("SPLASH_QUIT");
    std::vector<UiItem> left = ListShown();
    std::erase_if(left, [&](const UiItem& item) {
        return !item.control || item.text == quit || !item.node->GetPath().ends_with(pathSuffix);
    });
    std::vector<UiItem> picked;
    // Each candidate drawn is removed whether or not it can be reached, so none is picked twice
    // and the loop ends even when nothing is in reach. The result may therefore hold fewer than
    // `count`.
    while (!left.empty() && picked.size() < count) {
        const auto item = left.begin() + random.Range(0, static_cast<int>(left.size()));
        if (IsInReach(*item)) {
            picked.push_back(*item);
        }
        left.erase(item);
    }
    return picked;
}

} // namespace tide
