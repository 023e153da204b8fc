/*
 * Decides when a cutscene may play, and frames it with curtains and a blocked input. Events about
 * windows, game mode, battle, tutorials and scene loading lead to CheckScenes, which starts the
 * first listed cutscene that can run; a cutscene may also ask for itself through
 * RunSceneRequested. PlayScene raises the running flag, draws the curtains and calls Run once they
 * have had time to close. CutsceneFinished lowers the flag, takes the letterbox away and looks for
 * the next.
 */
#include "game/progression/cutscenes/CutsceneManager.h"

#include "engine/canvas/RectTransform.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/Cutscene.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/ui/GUIManager.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float CINEMA_ASPECT = 2.35f;

void MoveCurtain(RectTransform& curtain, float y, float seconds) {
    const auto place = [](RectTransform& rect, Vec2 position) { rect.SetAnchoredPosition(position); };
    // The curtains may be told to turn back halfway; without this, the old and the new tween would
    // both move them.
    Tweens::Kill(curtain);
    Tweens::To(curtain, &RectTransform::GetAnchoredPosition, place, Vec2(0, y), seconds);
}

} // namespace

bool CutsceneManager::CanRun() const {
    return _allWindowsClosed && !IsLessonCardShown() && !IsHeroDead() &&
           _currentGameMode->GetGameMode() == GameMode::MainGamePlay && !_isInAttackMode && !_isSceneRunning;
}

/// A lesson's card is a popup of its own, read before a cutscene takes the screen as a window is closed
/// before. Its going looks again.
bool CutsceneManager::IsLessonCardShown() {
    const auto* card = Scenes::FindComponent<TutorialPopup>();
    return card && card->IsActive();
}

/// A dead hero's window is open, or is due to open as a launch finds him dead: no cutscene comes over it. His
/// rising closes it, which looks again.
bool CutsceneManager::IsHeroDead() {
    const StatusController* statuses = InjectHelper::GetStatusController();
    // Where there is no status controller the hero counts as alive, so cutscenes are not held up.
    return statuses && statuses->IsDead();
}

Cutscene* CutsceneManager::PlayScene(CutsceneName cutsceneName, bool force) {
    // Searches the children, not _cutscenes, because completed scenes are erased from that list
    // and could not be replayed. Inactive ones are included since Finish switches a cutscene's
    // node off.
    const auto all = GetNode().GetComponentsInChildren<Cutscene>(Search::IncludeInactive);
    const auto scene = std::ranges::find(all, cutsceneName, &Cutscene::GetName);
    if (scene == all.end()) {
        return nullptr;
    }
    if (force) {
        (*scene)->ResetScene();
    }
    PlayScene(**scene);
    return *scene;
}

void CutsceneManager::PlayScene(Cutscene& scene) {
    // Raised before the windows are closed: if that leads to OnAllWindowsClosed, CheckScenes must
    // already find a scene running.
    _isSceneRunning = true;
    ShowCinemaView().OnComplete({&scene, &Cutscene::Run});
}

Sequence CutsceneManager::ShowCinemaView() {
    _guiManager->CloseAll(false);
    _guiManager->HideHud(false);
    _guiManager->SetCinemaShown(true);
    ShowCurtains(true);
    // The sequence is a bare wait, not tied to the curtains' own tweens. It matches them because
    // both use showCurtainsDuration.
    return Tweens::MakeSequence(*this).AppendInterval(showCurtainsDuration);
}

void CutsceneManager::HideCinemaView() {
    _guiManager->SetCinemaShown(false);
    _guiManager->ShowHud();
    ShowCurtains(false);
}

void CutsceneManager::Construct(Container& from) {
    _guiManager = from.Resolve<GUIManager>();
    _currentGameMode = from.Resolve<CurrentGameMode>();
}

void CutsceneManager::OnCreate() {
    inputBlock->SetActive(false);
    for (RectTransform* rect : {&*container, &*upCurtain, &*downCurtain}) {
        rect->SetAnchoredPosition({});
    }
    Listen();
    for (Cutscene* scene : GetNode().GetComponentsInChildren<Cutscene>(Search::IncludeInactive)) {
        _cutscenes.emplace_back(scene);
        scene->RunSceneRequested.Add({this, &CutsceneManager::OnRunSceneRequested});
    }
}

/// A letterbox left with its scene lets the HUD back for the next.
void CutsceneManager::OnDestroy() {
    // The manager is null if Construct never ran.
    if (_guiManager) {
        _guiManager->SetCinemaShown(false);
    }
}

void CutsceneManager::Listen() {
    GUIManager::AllClosed().Add({this, &CutsceneManager::OnAllWindowsClosed});
    // Opening a window can only forbid a cutscene, so nothing is checked here, unlike when the
    // last one closes.
    GlobalEvents::Ui().WindowWasOpened.Add({this, [this] { _allWindowsClosed = false; }});
    GlobalEvents::General().GameModeChanged.Add({this, &CutsceneManager::CheckScenes});
    GlobalEvents::General().CutsceneFinished.Add({this, &CutsceneManager::OnCutsceneFinished});
    GlobalEvents::Battle().SharkStartedAttackingTheRaft.Add({this, [this] { SetAttackMode(true); }});
    GlobalEvents::Battle().SharkStoppedAttackingTheRaft.Add({this, [this] { SetAttackMode(false); }});
    Scenes::OnLoaded().Add({this, &CutsceneManager::CheckScenes});
    GlobalEvents::Tutorial().PopupComplete.Add({this, &CutsceneManager::CheckScenes});
    GlobalEvents::Hero().PlayerDied.Add({this, [this](bool) { DrawCurtainsForTheLiving(); }});
    GlobalEvents::Hero().PlayerResurrected.Add({this, &CutsceneManager::DrawCurtainsForTheLiving});
}

/// A hero who dies while a cutscene runs has his death window to answer: the curtains leave it clear, and
/// stand again once he rises if the cutscene still runs.
void CutsceneManager::DrawCurtainsForTheLiving() {
    if (_isSceneRunning) {
        // The answer comes from the health status, not from which event arrived, so health must be
        // above 0 by the time PlayerResurrected is raised. Opening the curtains also lifts the
        // input block, which lets the death window be used.
        ShowCurtains(!IsHeroDead());
    }
}

void CutsceneManager::OnAllWindowsClosed() {
    _allWindowsClosed = true;
    CheckScenes();
}

void CutsceneManager::SetAttackMode(bool isUnderAttack) {
    _isInAttackMode = isUnderAttack;
    // At the start of an attack this does nothing, as CanRun is false; at the end it starts a
    // cutscene that the attack held back.
    CheckScenes();
}

void CutsceneManager::OnRunSceneRequested(Cutscene& scene) {
    // The manager's own test goes first, because the scene's CanRun may have side effects. A
    // refused request is not queued, but a scene still in the list is asked again by later checks.
    if (CanRun() && scene.CanRun()) {
        PlayScene(scene);
    }
}

void CutsceneManager::OnCutsceneFinished(Cutscene& scene) {
    // Must be lowered before CheckScenes, or CanRun would refuse the next cutscene.
    _isSceneRunning = false;
    HideCinemaView();
    // The scene can no longer ask for itself, yet it stays in the list until IsCompleted is true,
    // so one that failed may be started again by CheckScenes.
    scene.RunSceneRequested.Remove({this, &CutsceneManager::OnRunSceneRequested});
    CheckScenes();
}

void CutsceneManager::CheckScenes() {
    if (!CanRun()) {
        return;
    }
    // Destroyed scenes must go before the search below, which calls CanRun on whatever is left.
    // Removal is for good.
    std::erase_if(_cutscenes, [](const Ref<Cutscene>& scene) { return !scene || scene->IsCompleted(); });
    // Scenes are asked in list order and the search stops at the first yes, so later ones are not
    // asked at all.
    if (const auto next = std::ranges::find_if(_cutscenes, &Cutscene::CanRun); next != _cutscenes.end()) {
        PlayScene(**next);
    }
}

void CutsceneManager::ShowCurtains(bool show) {
    const Vec2 size = container->GetSize();
    // A container of 1920 by 1080 keeps 1920 / 2.35 = 817 units of picture, so each curtain comes
    // in by (1080 - 817) / 2, about 131.5. Hiding sends both back to 0.
    const float depth = show ? (size.y - size.x / CINEMA_ASPECT) / 2 : 0;
    MoveCurtain(*upCurtain, -depth, showCurtainsDuration);
    MoveCurtain(*downCurtain, depth, showCurtainsDuration);
    // Takes effect at once, while the curtains are still moving.
    inputBlock->SetActive(show);
}

} // namespace tide
