/*
 * Keeps the marks over one construction in step with its work. Spawning binds the construction;
 * from then on its own upgrade event, the global events and the research messages lead to
 * `Refresh`, which clears the marks and builds them anew from the current state. The marks advance
 * their own rings, so nothing here runs each frame. The game mode is followed separately and
 * switches only the canvas node, and a tap is handed on to the construction.
 */
#include "game/ui/billboards/FloatingCraftProgressView.h"

#include "engine/canvas/Canvas.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectTag.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/messages/ProductionMessages.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/player/input/TouchJoystick.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/production/ConstructionUpgradeHelper.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/production/ResearchFacade.h"
#include "game/ui/GUIManager.h"
#include "game/ui/billboards/MarkerTap.h"
#include "game/ui/billboards/WorkstationSlotFacade.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

// The subscription to the construction's own event lasts from spawn to despawn, while the global
// ones follow enabling and disabling. `_construction` is set before the base runs, so a `Refresh`
// called from there would already find it.
void FloatingCraftProgressView::OnSpawned(const Ref<GameConstructionBeh>& data) {
    _construction = data->GetGameConstruction();
    _construction->ConstructionUpgradeStarted.Add({this, &FloatingCraftProgressView::Refresh});
    GenericFactory1::OnSpawned(data);
}

void FloatingCraftProgressView::Refresh() {
    // `OnEnable` and the global events call this whether or not a construction is bound, and the
    // checks below dereference it.
    if (!_construction) {
        return;
    }
    // Starting from an empty node keeps repeated events from piling up marks.
    TransformExtensions::RemoveChildren(*marks);
    // The upgrade mark does not depend on the work mark below: a construction can show both at
    // once.
    if (ShouldShowUpgradeNotif()) {
        TransformExtensions::CreateAndAdd(*marks, _construction, [this](const auto& construction) {
            return &_constructionUpgradeNotificatorFactory->Create(construction);
        });
    }
    // Asked once and kept, so that the mark and the effect agree. While a research runs, its
    // facade is the work shown and the workstation's slots are not looked at.
    const bool isResearching = IsResearching();
    TransformExtensions::CreateAndAdd(*marks, isResearching ? _researchFacade : FindCraft(),
                                      [this](const auto& work) { return &_itemFactory->Create(work); });
    if (vfx) {
        vfx->SetActive(isResearching);
    }
}

void FloatingCraftProgressView::Construct(Container& container) {
    _controller = container.Resolve<ProductionController>();
    _constructionUpgradeHelper = container.Resolve<ConstructionUpgradeHelper>();
    _researchFacade = container.ResolveShared<ResearchFacade>();
    _itemFactory = container.Resolve<FloatingCraftProgressItem::Factory>();
    _constructionUpgradeNotificatorFactory =
        container.Resolve<FloatingConstructionUpgradeNotificator::Factory>();
    _gameMode = container.Resolve<CurrentGameMode>();
    canvas->worldCamera = container.Resolve<Camera>(InjectTag::Camera_Main);
}

void FloatingCraftProgressView::OnCreate() {
    // The cast gives null when the joystick is of another kind; `PassTapToConstruction` then takes
    // it that no finger steers.
    _joystick = dynamic_cast<TouchJoystick*>(GUIManager::GetJoystick());
    button->onClick.Add({this, &FloatingCraftProgressView::OnClick});
}

void FloatingCraftProgressView::OnEnable() {
    constexpr auto REFRESH = &FloatingCraftProgressView::Refresh;
    // Messages are undone by the tokens kept here, global events by naming the same object and
    // method again, so whatever is added to this method needs its counterpart in `OnDisable`.
    _tokens.push_back(MessageHub::Subscribe<ResearchStarted>({this, REFRESH}));
    _tokens.push_back(MessageHub::Subscribe<ResearchClaimed>({this, REFRESH}));
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, REFRESH});
    GlobalEvents::Production().ProductionStarted.Add({this, REFRESH});
    GlobalEvents::Production().ReadyToClaim.Add({this, REFRESH});
    GlobalEvents::Raft().ConstructionBuilt.Add({this, REFRESH});
    GlobalEvents::General().GameModeChanged.Add({this, &FloatingCraftProgressView::ShowInMode});
    // No mode change is heard while disabled, so the current mode is applied at once.
    ShowInMode(_gameMode->GetGameMode());
    Refresh(); // What was made or claimed while it was off.
}

void FloatingCraftProgressView::OnDisable() {
    constexpr auto REFRESH = &FloatingCraftProgressView::Refresh;
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, REFRESH});
    GlobalEvents::Production().ProductionStarted.Remove({this, REFRESH});
    GlobalEvents::Production().ReadyToClaim.Remove({this, REFRESH});
    GlobalEvents::Raft().ConstructionBuilt.Remove({this, REFRESH});
    GlobalEvents::General().GameModeChanged.Remove({this, &FloatingCraftProgressView::ShowInMode});
}

/// While building, the marks answer no tap, and they would hang over the pieces, their descriptions and the
/// building widget: they step aside until the building is done.
void FloatingCraftProgressView::ShowInMode(GameMode mode) {
    // Modes are compared as bits: one bit in common with `BUILDING_MODES` is enough to hide the
    // canvas.
    canvas->GetNode().SetActive(!SharesBit(mode, BUILDING_MODES));
}

void FloatingCraftProgressView::OnDespawned() {
    // This must come before the pointer is dropped, as it is the way to the event. Once it is
    // null, a late `Refresh` returns early instead of showing the last construction's work.
    _construction->ConstructionUpgradeStarted.Remove({this, &FloatingCraftProgressView::Refresh});
    _construction = nullptr;
    TransformExtensions::RemoveChildren(*marks);
    GenericFactory1::OnDespawned();
}

bool FloatingCraftProgressView::IsResearching() const {
    // The facade is asked about any research, not about one at this station, so all constructions
    // of this special type give the same answer while one runs.
    return ItemModelExtension::HasItemSpecialType(_construction->GetModel(),
                                                  ItemSpecialType::ResearchStation) &&
           _researchFacade->IsAnyResearchInProgress();
}

/// What is ready to be taken comes before what is still being made.
std::shared_ptr<const IProgressItem> FloatingCraftProgressView::FindCraft() const {
    const auto workstation = _controller->GetWorkstation(*_construction);
    // Without a workstation, or with nothing in its slots, there is no work to show.
    if (!workstation || !WorkstationExtension::HasAnyItemInSlot(*workstation)) {
        return nullptr;
    }
    // With one slot finished and another still crafting, the finished one is wrapped. The choice
    // is made only here, so the mark changes to another slot at the next `Refresh`, not by itself.
    return std::make_shared<WorkstationSlotFacade>(
        WorkstationExtension::HasItemToClaim(*workstation)
            ? WorkstationExtension::GetCraftCompletedSlot(*workstation)
            : WorkstationExtension::GetCraftingSlot(*workstation));
}

bool FloatingCraftProgressView::ShouldShowUpgradeNotif() const {
    // The first two cases keep the mark up during an upgrade and after it, whatever `CanUpgrade`
    // says by then.
    return ConstructionUpgradeExtension::IsUpgradeInProgress(*_construction) ||
           ConstructionUpgradeExtension::HasFinishedUpgrade(*_construction) ||
           _constructionUpgradeHelper->CanUpgrade(*_construction);
}

void FloatingCraftProgressView::OnClick() {
    PassTapToConstruction(_data, _joystick.Get(), *_gameMode);
}

} // namespace tide
