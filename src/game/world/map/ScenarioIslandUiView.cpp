/*
 * Runs an island's marker on the map: enabling it fills in the name, danger and price, and the
 * zoom events then decide which buttons and plates show. Taps on the picture either announce a
 * selection or, once the landing button is up, go on to the landing check. That check's result
 * becomes an event for the map or a window that says what is lacking. The subtitle's text is
 * shared state, as the warning plate shows only when it is not empty.
 */
#include "game/world/map/ScenarioIslandUiView.h"

#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/rules/world/TravelExtensions.h"
#include "game/raft/GameRaft.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/world/map/MarkerPrices.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

// The order matters, as the data's whole number is compared with these: 0, 1 and 2.
enum Difficulty { EASY, MEDIUM, HARD };

constexpr Color DANGER_YELLOW = Color::Hex(0xFFD83D);
constexpr Color DEADLY_RED = Color::Hex(0xFF5A45);
constexpr float UNFOCUSED_TITLE_ALPHA = 0.5f;

} // namespace

const models::IslandModel* ScenarioIslandUiView::GetIslandModel() const {
    return islandConfig->GetIsland();
}

const models::LocationConfig* ScenarioIslandUiView::GetLocationConfig() const {
    return DataEditor::GetScenarioIslandLocation(GetIslandModel());
}

SceneNode& ScenarioIslandUiView::GetAnchor() const {
    return landButton->GetNode();
}

void ScenarioIslandUiView::SetLocked(bool locked) {
    button->SetInteractable(!locked);
}

void ScenarioIslandUiView::OnClick(bool isFree) {
    // An island whose main item already stands on the raft is checked with the same flag as a free
    // trip.
    switch (_islandsController->CanVisitIsland(GetIslandModel(), isFree || IsMainItemOnRaft())) {
    case IslandStatus::Success:
        return OnLanding.Invoke(*this);
    case IslandStatus::NotEnoughEnergy:
        return GUIManager::OpenWindow(WindowType::NoEnergy, this);
    case IslandStatus::NotEnoughRequiredItems:
        return GUIManager::OpenWindow(WindowType::NoRequiredItemsPopup, this);
    case IslandStatus::WrongLocation:
        return OnWrongLocationSelected.Invoke(*this);
    // A tap with either of these results ends without an event or a window.
    case IslandStatus::NotEnoughIngredients:
    case IslandStatus::AlreadyThere:
        return;
    }
}

const models::Ingredient* ScenarioIslandUiView::GetRequiredItem() const {
    return IslandModelExtension::GetFirstRequiredItem(*GetIslandModel());
}

const models::Ingredient* ScenarioIslandUiView::GetEnergyCost() const {
    return IslandModelExtension::GetEnergyIngredientPrice(*GetIslandModel());
}

void ScenarioIslandUiView::Construct(Container& container) {
    _islandsController = container.Resolve<IslandsController>();
    _gameRaft = container.Resolve<GameRaft>();
}

void ScenarioIslandUiView::OnCreate() {
    // Subscribes to the zoom events, without which the marker would never change its focus.
    GlobalMapZoomListener::OnCreate();
    const Callback<> land{this, [this] { OnClick(); }};
    button->onClick.Add({this, &ScenarioIslandUiView::Select});
    // The locked button shares the landing handler: in another sea the check itself turns the tap
    // into OnWrongLocationSelected.
    landButton->onClick.Add(land);
    lockedIslandButton->onClick.Add(land);
}

// Runs at each enabling, so the texts and the price are read from the data anew.
void ScenarioIslandUiView::OnEnable() {
    const models::IslandModel* island = GetIslandModel();
    if (!island) {
        GetNode().SetActive(false);
        return;
    }
    title->SetText(island->name.GetValue());
    ShowDifficulty(island->difficulty);
    ShowPrice(*island);
}

void ScenarioIslandUiView::ZoomedIn(RectTransform& focused) {
    const bool isFocused = &focused.GetNode() == &GetNode();
    ShowFocus(isFocused, isFocused ? 1 : UNFOCUSED_TITLE_ALPHA);
}

void ScenarioIslandUiView::ZoomedOut() {
    ShowFocus(false, 1);
}

void ScenarioIslandUiView::Select() {
    // The visible landing button is what marks the island as already picked. Where it is withheld,
    // as for an island in another sea, a further tap on the picture selects again.
    if (landButton->GetNode().IsActiveInHierarchy()) {
        OnClick();
    } else {
        OnSelected.Invoke(*this);
    }
}

void ScenarioIslandUiView::ShowDifficulty(int difficulty) {
    mediumTitleIcon->SetActive(difficulty == MEDIUM);
    hardTitleIcon->SetActive(difficulty == HARD);
    const char* warning = difficulty == MEDIUM ? "DANGER" : "DEADLY";
    // An easy island gets an empty text, which ShowFocus reads as having no warning to show.
    subtitle->SetText(difficulty == EASY ? "" : BackendLocalization::Get(warning));
    subtitle->SetColor(difficulty == MEDIUM ? DANGER_YELLOW : DEADLY_RED);
}

void ScenarioIslandUiView::ShowPrice(const models::IslandModel& island) {
    // With the main item's construction aboard, the view shows that construction without a count;
    // otherwise it shows the first required item with its count.
    ShowRequiredItem(*requiredItem, IsMainItemOnRaft() ? island.mainItem.Get() : nullptr, GetRequiredItem());
    const int energy = IslandModelExtension::GetEnergyPrice(island);
    energyPrice->SetActive(energy != 0);
    energyPriceText->SetText(std::to_string(energy));
}

void ScenarioIslandUiView::ShowFocus(bool isFocused, float titleAlpha) {
    // Lacking energy or items does not hide the landing button, so that a tap on it can still open
    // the window that says so.
    const IslandStatus visit = _islandsController->CanVisitIsland(GetIslandModel(), false);
    const bool isInOtherSea = visit == IslandStatus::WrongLocation;
    title->SetColor(Color::White().WithAlpha(titleAlpha));
    warning->SetActive(isFocused && !subtitle->GetText().empty());
    // The island that the hero stands on offers no landing, as the sea that the raft is in offers no sailing.
    landButton->GetNode().SetActive(isFocused && !isInOtherSea && visit != IslandStatus::AlreadyThere);
    lockedIslandButton->GetNode().SetActive(isFocused && isInOtherSea);
}

bool ScenarioIslandUiView::IsMainItemOnRaft() const {
    // The cast gives null both for an island without a main item and for one whose main item is no
    // construction, so either counts as not aboard.
    const auto* construction =
        dynamic_cast<const models::ConstructionModel*>(GetIslandModel()->mainItem.Get());
    return construction && _gameRaft->HasConstruction(construction);
}

} // namespace tide
