/*
 * Chooses between the two faces of the steam engine window by the upgrade level of the engine it
 * is opened with. An engine at `ACTIVE_LEVEL` gets the active face, any other level the
 * collector's. Each face hides the other before it shows itself, and a finished upgrade switches
 * faces or closes the window.
 */
#include "game/ui/windows/engine/WinSteamEngine.h"

#include "engine/base/Value.h"
#include "engine/canvas/Text.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/ui/GUIManager.h"
#include "game/ui/windows/engine/SteamEngineActiveView.h"
#include "game/ui/windows/engine/SteamEngineCollectorView.h"

namespace tide {

bool WinSteamEngine::ShowWindow(const Value& setup) {
    auto* engine = setup.As<GameConstruction>();
    // The base call stands last, so the window is not opened for a wrong set-up or an engine
    // without durability.
    if (!engine || engine->GetDurability() <= 0 || !WinBase::ShowWindow(setup)) {
        return false;
    }
    if (ConstructionUpgradeExtension::CurrentLevel(*engine) == ACTIVE_LEVEL) {
        ShowActiveFace(engine->shared_from_this());
    } else {
        ShowCollectorFace(engine->shared_from_this());
    }
    return true;
}

void WinSteamEngine::HideWindow() {
    collectorView->Hide();
    WinBase::HideWindow();
}

void WinSteamEngine::ShowActiveFace(std::shared_ptr<GameConstruction> engine) {
    collectorView->Hide();
    activeView->Show(std::move(engine));
}

void WinSteamEngine::ShowCollectorFace(const std::shared_ptr<GameConstruction>& engine) {
    activeView->Hide();
    headerText->SetText(engine->GetModel()->name.GetValue());
    collectorView->Show(engine);
    // `AddUnique` keeps a window that is opened again for the same engine from handling one
    // upgrade twice.
    engine->ConstructionUpgradeFinished.AddUnique({this, &WinSteamEngine::OnUpgradeFinished});
}

void WinSteamEngine::OnUpgradeFinished(const std::shared_ptr<GameConstruction>& engine) {
    if (IsClosed()) {
        return;
    }
    if (engine->GetModel()->bexelId == STEAM_ENGINE_ID) {
        ShowActiveFace(engine);
    } else {
        GUIManager::Close(*this);
    }
}

} // namespace tide
