#pragma once

#include "engine/inject/Context.h"
#include "game/ui/WinBase.h"

namespace tide {

class IslandsController;
class MyButton;
class TabSwitcher;
class Template;

/// The logbook: one tab for the quests and, at sea, one for the islands that are passing by.
class WinRandomIslands final : public WinBase {
public:
    Link<MyButton> randomIslandsTab{this, "randomIslandsTab"};
    Link<TabSwitcher> tabSwitcher{this, "tabSwitcher"};

private:
    void Construct(Container& container) override;
    void OnEnable() override;

    Ref<IslandsController> _islandsController;
};

/// Binds the pool of island entries, and the bag that quest rewards fly to.
class RandomIslandsWndInstaller final : public Installer {
public:
    Link<Template> entryTemplate{this, "entryTemplate"};
    Link<SceneNode> bagPivot{this, "bagPivot"};

    void Install(Container& container) override;
};

} // namespace tide
