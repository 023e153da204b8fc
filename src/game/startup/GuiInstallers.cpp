/*
 * Binds interface objects for injection at two levels. GuiInstaller covers the popup canvas,
 * tooltips, touch input, the pools of small widgets and, while the tutorial is unfinished, its
 * managers. UISceneInstaller passes its GUIManager to BindInterface, which binds the camera, the
 * canvas and the joystick found through it. SceneInstaller calls the same method, so gameplay
 * scenes get the same set.
 */
#include "game/startup/GuiInstallers.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/render/Camera.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/player/input/TouchInputBeh.h"
#include "game/player/input/TouchListener.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/progression/tutorial/TutorialsManager.h"
#include "game/progression/tutorial/tutor/TutorManager.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/InventoryManager.h"
#include "game/raft/inventory/UseController.h"
#include "game/services/rating/RateUsController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WndSetup.h"
#include "game/ui/controls/LongTapHandler.h"
#include "game/ui/hud/search/SearchWidgetItem.h"
#include "game/ui/hud/statuses/ProgressBarWithFillEffectHandler.h"
#include "game/ui/overlays/TooltipManager.h"
#include "game/ui/overlays/TooltipPopup.h"
#include "game/ui/windows/items/GenericFactory1.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

namespace {

void BindTutorialsIfUnfinished(Container& container) {
    const auto& steps = DataEditor::GetTutorialStepModels();
    const GameProfile* profile = container.TryResolve<GameProfile>();
    // std::cmp_less compares by value even when one side is signed and the other is not. With 12
    // steps, 11 completed ones bind the managers and 12 do not; without a profile they stay
    // unbound too.
    if (profile && std::cmp_less(profile->GetTutorial().GetCompletedSteps().GetCount(), steps.size())) {
        container.Bind<TutorManager>(steps).As<ITutorManager>();
        container.Bind<TutorialsManager>();
    }
}

} // namespace

void GuiInstaller::Install(Container& container) {
    container.BindInstance(*popUpCanvas).WithId(InjectTag::Canvas_Popup);
    container.BindInstance(*tooltipPopup);
    container.BindInstance(*touchInputBeh);
    container.BindInstance(*progressBarFillEffectConfig);
    container.Bind<TooltipManager>();
    container.Bind<RateUsController>();
    container.Bind<DesignModelFactory1::Factory>(PoolSettings{itemPriceTemplate.Get(), itemPricePoolSize})
        .WithId(InjectTag::ItemPriceIcon);
    container
        .Bind<TemplateSpawner::Factory>(PoolSettings{.source = constructionTooltipTemplate, .initialSize = 1})
        .WithId(InjectTag::ConstructionTooltip);
    container.Bind<SearchWidgetItem::Factory>(PoolSettings{searchWidgetItemTemplate, 1});
    BindTutorialsIfUnfinished(container);
}

void UISceneInstaller::Install(Container& container) {
    BindInterface(container, *guiManager);
}

void UISceneInstaller::BindInterface(Container& container, GUIManager& manager) {
    // The camera carries an id but the main canvas does not. The popup canvas has one, so a plain
    // request for a Canvas means the main one.
    container.BindInstance(*manager.uiCamera).WithId(InjectTag::Camera_UI);
    container.BindInstance(*manager.mainCanvas);
    container.BindInstance(manager);
    // Inactive children are searched too, so a joystick that is hidden at this moment is still
    // bound. If there is none, the binding is left out.
    if (auto* joystick = manager.GetComponentInChildren<Joystick>(Search::IncludeInactive)) {
        container.BindInstance(*joystick);
    }
    container.Bind<InventoryManager>();
    container.Bind<WndSetup>().Transient();
}

} // namespace tide
