#pragma once

#include "engine/inject/Context.h"
#include "game/ui/WinBase.h"

namespace tide {

class HarpoonView;
class Template;

/// The window of an intact harpoon, whose `GameConstruction` is the set-up.
class WinHarpoon final : public WinBase {
public:
    Link<HarpoonView> harpoonView{this, "harpoonView"};

    bool ShowWindow(const Value& setup) override;
};

/// Binds the harpoon window's pool of ingredient views.
class HarpoonWndInstaller final : public Installer {
public:
    Link<Template> recipeItemTemplate{this, "recipeItemTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
