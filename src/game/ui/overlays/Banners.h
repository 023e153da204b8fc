#pragma once

#include "engine/scene/Component.h"

namespace tide {

class BaseItem;
class CanvasGroup;

/// A banner that fades in, stays a while and fades out by itself. Showing it again starts afresh.
class AnimatedPopup : public Component {
public:
    // Seconds.
    static constexpr float ShowTime = 0.3f;
    static constexpr float StayTime = 4;
    static constexpr float HideTime = 0.3f;

    Link<CanvasGroup> canvasGroup{this, "canvasGroup"};

    void Show();
    void Hide();

protected:
    void OnCreate() override;

private:
    RoutineHandle _stay;
};

/// Celebrates a new level, with an effect on the hero.
class LevelUpPopup final : public AnimatedPopup {
private:
    void OnCreate() override;
    void OnLevelUp();
};

/// Announces a quest whose reward came without the player claiming it.
class QuestCompletedPopup final : public AnimatedPopup {
public:
    Link<BaseItem> questItem{this, "questItem"};

private:
    void OnCreate() override;
};

} // namespace tide
