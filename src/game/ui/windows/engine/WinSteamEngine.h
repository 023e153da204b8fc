#pragma once

#include "game/ui/WinBase.h"

#include <memory>

namespace tide {

class GameConstruction;
class SteamEngineActiveView;
class SteamEngineCollectorView;
class Text;

/// The window of the steam engine, whose `GameConstruction` is the set-up. It gathers the parts of the broken
/// engine, and fuels the working one.
class WinSteamEngine final : public WinBase {
public:
    static constexpr const char* STEAM_ENGINE_ID = "3316";
    static constexpr int ACTIVE_LEVEL = 2;

    /// Belongs to the collector's face, and is hidden with it.
    Link<Text> headerText{this, "headerText"};
    Link<SteamEngineCollectorView> collectorView{this, "collectorView"};
    Link<SteamEngineActiveView> activeView{this, "activeView"};

    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;

private:
    void ShowActiveFace(std::shared_ptr<GameConstruction> engine);
    void ShowCollectorFace(const std::shared_ptr<GameConstruction>& engine);
    void OnUpgradeFinished(const std::shared_ptr<GameConstruction>& engine);
};

} // namespace tide
