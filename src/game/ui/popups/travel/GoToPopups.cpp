/*
 * Runs the popups that offer a trip: to an island, back to the raft, or to another sea. ShowWindow
 * reads the set-up, remembers the chosen destination and fills in the texts, pictures and buttons;
 * OnClick later hands that destination to a controller. When the controller answers that energy is
 * lacking, the no-energy popup opens with this popup as its set-up, and a purchase there calls
 * OnClick once more. The remembered destination therefore has to outlast the closing of the popup.
 * The island popup also listens for collisions while enabled, to redraw the way back.
 */
#include "game/ui/popups/travel/GoToPopups.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/core/IslandStatus.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/data/rules/world/TravelExtensions.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/world/LocationsController.h"
#include "game/world/travel/IslandsController.h"
#include "game/world/travel/LeaveIslandArea.h"

namespace tide {

namespace {

// The existing entries are tested before begin() is dereferenced, so a null location or one
// without existing islands gives null, and ShowWindow falls back to the announcement.
const models::IslandModel* GetFirstIsland(const models::LocationConfig* location) {
    return location && !location->scenarioIslands.GetExisting().empty() ? *location->scenarioIslands.begin()
                                                                        : nullptr;
}

} // namespace

void GoToPopup::HandleNotEnoughEnergy() {
    GUIManager::OpenWindow(WindowType::NoEnergy, this);
}

void GoToPopup::Construct(Container& container) {
    _resourceItemFactory = container.Resolve<ItemIcon::Factory>();
}

void GoToPopup::OnCreate() {
    TransformExtensions::DestroyChildren(*possibleResourcesItemContainer);
}

void GoToPopup::OnEnable() {
    possibleResources->SetActive(false);
    // The call through this member pointer is virtual, so a derived popup's OnClick runs although
    // the base's is named.
    button->onClick.Add({this, &GoToPopup::OnClick});
}

void GoToPopup::OnDisable() {
    button->onClick.Remove({this, &GoToPopup::OnClick});
}

void GoToPopup::ShowPossibleResources(const ModelRefs<models::ItemModel>& items) {
    possibleResources->SetActive(true);
    TransformExtensions::Fill(
        *possibleResourcesItemContainer,
        items, [this](const models::ItemModel* item) -> auto& { return _resourceItemFactory->Create(item); });
}

bool GoToIslandPopup::ShowWindow(const Value& setup) {
    WinBase::ShowWindow({});
    // The popup may be shown again, so what an earlier showing left is cleared: OnClick acts on
    // the island and OnIntersection on the flag.
    _selectedIsland = nullptr;
    _isShowingWayBack = false;
    // The order of the tests matters: a new sea is announced even on an island, and on an island
    // the way back wins over a location. For instance, a LocationConfig given there is not a
    // GoToIslandPopupArgs, so the way back appears without its button.
    if (setup.Is<records::LocationInfo>()) {
        ShowNotice(mapSprite, "NEW_LOCATION_DISCOVERED", "NEW_LOCATION_DISCOVERED_DESC");
    } else if (IsOnIsland()) {
        ShowWayBack(setup.As<GoToIslandPopupArgs>());
    } else if (const models::IslandModel* island = GetFirstIsland(setup.As<const models::LocationConfig>())) {
        ShowIsland(*island);
    } else {
        ShowNotice(announceIslandSprite, "ISLE_ANONS_HEADER", "ISLE_ANONS_DESC");
    }
    return true;
}

// Both buttons lead here, and where the hero is now decides what a click means. After a notice on
// the raft no island is selected, and a click does nothing.
void GoToIslandPopup::OnClick() {
    if (IsOnIsland()) {
        _controller->ReturnToRaft();
    } else if (const models::IslandModel* island = _selectedIsland) {
        GUIManager::CloseWindow(windowType);
        if (_controller->VisitIsland(island, false) == IslandStatus::NotEnoughEnergy) {
            HandleNotEnoughEnergy();
        }
    }
}

bool GoToIslandPopup::IsOnIsland() const {
    return _controller->IsOnIsland();
}

void GoToIslandPopup::Construct(Container& container) {
    GoToPopup::Construct(container);
    _localizer = container.Resolve<ILocalizationManager>();
    _controller = container.Resolve<IslandsController>();
}

void GoToIslandPopup::OnEnable() {
    GoToPopup::OnEnable();
    okButton->onClick.Add({this, &GoToIslandPopup::OnClick});
    GlobalEvents::Collisions().IntersectionDetected.Add({this, &GoToIslandPopup::OnIntersection});
}

void GoToIslandPopup::OnDisable() {
    GoToPopup::OnDisable();
    okButton->onClick.Remove({this, &GoToIslandPopup::OnClick});
    GlobalEvents::Collisions().IntersectionDetected.Remove({this, &GoToIslandPopup::OnIntersection});
}

void GoToIslandPopup::OnIntersection(const std::shared_ptr<CollisionEventArgs>& contact) {
    // The flag keeps a crossing of the leave area from replacing an island offer or another
    // notice. Entering gives true and shows the button; leaving gives false and shows the tip. The
    // arguments may live on the stack because ShowWayBack reads them only during the call.
    if (_isShowingWayBack && contact->other && contact->other->GetComponent<LeaveIslandArea>()) {
        const GoToIslandPopupArgs args(contact->onEnter);
        ShowWayBack(&args);
    }
}

void GoToIslandPopup::ShowNotice(Sprite* picture, std::string_view headerKey,
                                 std::string_view descriptionKey) {
    image->SetSprite(picture);
    headerText->SetText(_localizer->GetText(headerKey));
    descriptionText->SetText(_localizer->GetText(descriptionKey));
    okButton->GetNode().SetActive(false);
    button->GetNode().SetActive(false);
}

void GoToIslandPopup::ShowWayBack(const GoToIslandPopupArgs* args) {
    _isShowingWayBack = true;
    if (!args || !args->isInLeaveZone) {
        ShowNotice(outsideLeaveAreaSprite, "ISLE_LEAVING_HEADER", "MSG_ISLE_START_TIP");
        return;
    }
    const bool leavesSomething = _controller->IsAnyObjectInImportantState();
    ShowNotice(toRaftSprite, "ISLE_LEAVING_HEADER",
               leavesSomething ? "ISLE_LEAVING_WARNING" : "ISLE_LEAVING_TEXT");
    // ShowNotice has just hidden both buttons, so this one has to be shown after it.
    okButton->GetNode().SetActive(true);
}

void GoToIslandPopup::ShowIsland(const models::IslandModel& island) {
    _selectedIsland = &island;
    image->SetSprite(toIslandSprite);
    headerText->SetText(island.name.GetValue());
    descriptionText->SetText(island.description.GetValue());
    travelPrice->SetText(std::to_string(IslandModelExtension::GetEnergyPrice(island)));
    okButton->GetNode().SetActive(false);
    button->GetNode().SetActive(true);
    ShowPossibleResources(island.resources);
}

bool GoToLocationPopup::ShowWindow(const Value& setup) {
    WinBase::ShowWindow({});
    _selectedLocation = setup.As<const models::LocationConfig>();
    // Without a location nothing is filled in, and OnClick then only closes the popup.
    if (_selectedLocation) {
        headerText->SetText(_selectedLocation->name.GetValue());
        ShowPossibleResources(_selectedLocation->resources);
    }
    return true;
}

void GoToLocationPopup::OnClick() {
    GUIManager::CloseWindow(windowType);
    if (_selectedLocation &&
        _controller->ChangeLocation(_selectedLocation) == LocationError::NotEnoughEnergy) {
        HandleNotEnoughEnergy();
    }
}

void GoToLocationPopup::Construct(Container& container) {
    GoToPopup::Construct(container);
    _controller = container.Resolve<LocationsController>();
}

void GoToLocationPopupInstaller::Install(Container& container) {
    container.Bind<ItemIcon::Factory>(PoolSettings{.source = resourceItemTemplate.Get(), .initialSize = 1});
}

} // namespace tide
