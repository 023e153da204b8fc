#pragma once

#include "game/ui/WinBase.h"

namespace tide {

class DeathController;
class DayManager;
class GameProfile;
class ILocalizationManager;
class MyButton;
class Text;

/// Tells how long the hero lasted and where his things lie, and brings him back for free.
class WinDeath final : public WinBase {
public:
    Link<Text> titleTExt{this, "titleTExt"};
    Link<MyButton> resurrectBtn{this, "resurrectBtn"};
    Link<SceneNode> deathWithBag{this, "deathWithBag"};
    Link<SceneNode> deathWithoutBag{this, "deathWithoutBag"};
    Link<Text> deathLocation{this, "deathLocation"};

    bool ShowWindow(const Value& setup) override;
    void ResurrectClicked();

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void ShowDeathBag();

    Ref<DeathController> _deathController;
    Ref<ILocalizationManager> _localizer;
    Ref<DayManager> _dayManager;
    Ref<GameProfile> _profile;
};

} // namespace tide
