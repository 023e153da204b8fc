#pragma once

#include "engine/inject/Context.h"

namespace tide {

class Canvas;
class GUIManager;
class Template;
class ProgressBarFillEffectConfig;
class TooltipPopup;
class TouchInputBeh;

/// Binds the pieces of the interface that every later scene shares.
class GuiInstaller final : public Installer {
public:
    Link<Canvas> popUpCanvas{this, "popUpCanvas"};
    Link<TooltipPopup> tooltipPopup{this, "tooltipPopup"};
    Link<TouchInputBeh> touchInputBeh{this, "touchInputBeh"};
    Link<ProgressBarFillEffectConfig> progressBarFillEffectConfig{this, "progressBarFillEffectConfig"};
    Link<Template> constructionTooltipTemplate{this, "constructionTooltipTemplate"};
    Link<Template> searchWidgetItemTemplate{this, "searchWidgetItemTemplate"};
    Link<Template> itemPriceTemplate{this, "itemPriceTemplate"};
    int itemPricePoolSize = 10;

    void Install(Container& container) override;
};

/// Serves the windows, which keep what they were given after their scene has gone.
class UISceneInstaller final : public Installer {
public:
    Link<GUIManager> guiManager{this, "guiManager"};

    void Install(Container& container) override;

    /// The bindings that lead to the window manager. Every gameplay scene has them too.
    static void BindInterface(Container& container, GUIManager& manager);
};

} // namespace tide
