#pragma once

#include "engine/tween/Tween.h"
#include "game/core/GameBeh.h"
#include "game/data/models/story/StoryEnums.h"

#include <vector>

namespace tide {

class CurrentGameMode;
class Cutscene;
class GUIManager;
class RectTransform;

/// Plays the cutscenes below it when their time has come and the player is free, and draws the letterbox.
class CutsceneManager final : public GameBeh {
public:
    Link<SceneNode> inputBlock{this, "inputBlock"};
    Link<RectTransform> container{this, "container"};
    // At their anchored origin, the curtains hang just outside the container.
    Link<RectTransform> upCurtain{this, "upCurtain"};
    Link<RectTransform> downCurtain{this, "downCurtain"};
    float showCurtainsDuration = 0.7f; ///< Seconds.

    [[nodiscard]] bool CanRun() const;
    [[nodiscard]] bool IsSceneRunning() const { return _isSceneRunning; }

    /// Asks no questions; `force` first undoes an earlier run. Null when there is no such cutscene.
    Cutscene* PlayScene(CutsceneName cutsceneName, bool force);
    void PlayScene(Cutscene& scene);

    /// Closes everything and draws the curtains. The sequence lasts until they stand.
    Sequence ShowCinemaView();
    void HideCinemaView();

private:
    [[nodiscard]] static bool IsHeroDead();
    [[nodiscard]] static bool IsLessonCardShown();
    void DrawCurtainsForTheLiving();
    void Construct(Container& from) override;
    void OnCreate() override;
    void OnDestroy() override;
    void Listen();

    void OnAllWindowsClosed();
    void SetAttackMode(bool isUnderAttack);
    void OnRunSceneRequested(Cutscene& scene);
    void OnCutsceneFinished(Cutscene& scene);
    void CheckScenes();
    void ShowCurtains(bool show);

    Ref<GUIManager> _guiManager;
    Ref<CurrentGameMode> _currentGameMode;
    std::vector<Ref<Cutscene>> _cutscenes;
    bool _allWindowsClosed = true;
    bool _isSceneRunning = false;
    bool _isInAttackMode = false;
};

} // namespace tide
