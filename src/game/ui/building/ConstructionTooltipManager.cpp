#include "game/ui/building/ConstructionTooltipManager.h"

#include "engine/canvas/RectTransform.h"
#include "engine/inject/Container.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectTag.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/overlays/TooltipPopup.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace tide {

namespace {

using Manager = ConstructionTooltipManager;

// Reference pixels above the bottom of the screen.
constexpr float HIGH_Y = 398;
constexpr float LOW_Y = 30;

/// By `TooltipType`.
constexpr std::array KEYS{"", "SELECT_CONSTRUCTION", "PLACE_CONSTRUCTION", "MOVE_CONSTRUCTION",
                          "REPAIR_CONSTRUCTION"};

/// On the furnishing tab nothing is built: pieces come out of the bag.
constexpr const char* SELECT_FURNITURE = "SELECT_FURNITURE";

void Dispose(const Ref<TooltipPopup>& bubble) {
    if (bubble) {
        Ref(bubble->GetComponent<TemplateSpawner>())->Dispose();
    }
}

} // namespace

void ConstructionTooltipManager::Show(TooltipType type) {
    if (type == TooltipType::None) {
        return;
    }
    Remove(type);
    const Ref<TooltipPopup> bubble = _tooltipSpawner->Create({}, Euler({})).GetComponent<TooltipPopup>();
    bubble->GetNode().SetParent(container.Get(), KeepPose::Local);
    bubble->Show(_localizer->GetText(KeyOf(type)));
    _opened.push_back({type, bubble});
    UpdatePositions();
}

const char* ConstructionTooltipManager::KeyOf(TooltipType type) const {
    if (type == TooltipType::Select && _tab == TabType::Inventory) {
        return SELECT_FURNITURE;
    }
    return KEYS[static_cast<std::size_t>(type)];
}

void ConstructionTooltipManager::OnTabSelected(const ConstructionTabSelected& message) {
    _tab = message.content;
    if (std::ranges::find(_opened, TooltipType::Select, &Hint::type) != _opened.end()) {
        Show(TooltipType::Select);
    }
}

void ConstructionTooltipManager::Remove(TooltipType type) {
    if (const auto hint = std::ranges::find(_opened, type, &Hint::type); hint != _opened.end()) {
        Dispose(hint->bubble);
        _opened.erase(hint);
        UpdatePositions();
    }
}

void ConstructionTooltipManager::Clear() {
    RemoveAll();
    UnSubscribeOnRepair();
    _currConstruction = nullptr;
}

void ConstructionTooltipManager::ShowHigh() {
    RectTransform::Of(GetNode()).SetAnchoredPosition({0, HIGH_Y});
}

void ConstructionTooltipManager::ShowLow() {
    RectTransform::Of(GetNode()).SetAnchoredPosition({0, LOW_Y});
}

void ConstructionTooltipManager::Construct(Container& from) {
    _localizer = from.Resolve<ILocalizationManager>();
    _tooltipSpawner = from.Resolve<TemplateSpawner::Factory>(InjectTag::ConstructionTooltip);
    _currentGameMode = from.Resolve<CurrentGameMode>();
}

void ConstructionTooltipManager::OnEnable() {
    RemoveAll();
    const auto isBuilding = [this](const auto&) { return IsBuilding(); };
    _tokens = {
        MessageHub::Subscribe<ConstructionObjectPlaced>({this, &Manager::OnPreviewPlaced},
                                                        {this, isBuilding}),
        MessageHub::Subscribe<ConstructionFinished>({this, &Manager::OnConstructionFinished},
                                                    {this, isBuilding}),
        MessageHub::Subscribe<NewConstructionPosition>({this, &Manager::OnDragged}, {this, isBuilding}),
        MessageHub::Subscribe<PlayerHadDied>({this, &Manager::Clear}),
        MessageHub::Subscribe<ConstructionTabSelected>({this, &Manager::OnTabSelected}),
    };
    GlobalEvents::General().SceneNodeWasPicked.Add({this, &Manager::OnPicked});
    GlobalEvents::General().GameModeChanged.Add({this, &Manager::OnGameModeChanged});
}

void ConstructionTooltipManager::OnDisable() {
    UnSubscribeOnRepair();
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::General().SceneNodeWasPicked.Remove({this, &Manager::OnPicked});
    GlobalEvents::General().GameModeChanged.Remove({this, &Manager::OnGameModeChanged});
}

void ConstructionTooltipManager::RemoveAll() {
    for (const Hint& hint : std::exchange(_opened, {})) {
        Dispose(hint.bubble);
    }
}

void ConstructionTooltipManager::UpdatePositions() const {
    float y = 0;
    for (const Hint& hint : _opened | std::views::reverse) {
        hint.bubble->SetPosition({0, y});
        y += hint.bubble->GetSizeDelta().y + spacing;
    }
}

void ConstructionTooltipManager::SetBubblesActive(bool isActive) const {
    for (const Hint& hint : _opened) {
        hint.bubble->GetNode().SetActive(isActive);
    }
}

void ConstructionTooltipManager::ShowRepair() {
    Show(TooltipType::Repair);
    _currConstruction->OnConstructionRepaired.AddUnique({this, &Manager::OnConstructionRepaired});
}

void ConstructionTooltipManager::UnSubscribeOnRepair() {
    if (_currConstruction) {
        _currConstruction->OnConstructionRepaired.Remove({this, &Manager::OnConstructionRepaired});
    }
}

bool ConstructionTooltipManager::IsBuilding() const {
    return _currentGameMode->GetGameMode() != GameMode::MainGamePlay;
}

void ConstructionTooltipManager::OnGameModeChanged(GameMode mode) {
    if (mode == GameMode::ConstructionsStore) {
        ShowHigh();
        Show(TooltipType::Select);
    } else if (mode == GameMode::MainGamePlay) {
        Clear();
    }
}

void ConstructionTooltipManager::OnPreviewPlaced() {
    Clear();
    ShowLow();
    Show(TooltipType::Place);
}

void ConstructionTooltipManager::OnDragged() {
    ShowLow();
    Show(TooltipType::Place);
    Show(TooltipType::Move);
    Remove(TooltipType::Repair);
    UnSubscribeOnRepair();
    _isNewConstructionSelected = true;
}

void ConstructionTooltipManager::OnConstructionFinished() {
    Clear();
    ShowHigh();
    Show(TooltipType::Select);
    _isNewConstructionSelected = false;
}

void ConstructionTooltipManager::OnPicked(const Value& picked) {
    const GameConstructionBeh* beh = GameConstructionBeh::Of(picked.As<SceneNode>());
    if (!IsBuilding() || _isNewConstructionSelected || !beh || !beh->IsActive()) {
        return;
    }
    Clear();
    ShowLow();
    _currConstruction = beh->GetGameConstruction();
    if (beh->CanBeMoved()) {
        Show(TooltipType::Move);
    }
    if (beh->IsNewConstruction()) {
        Show(TooltipType::Place);
    }
    if (_currConstruction->IsDamaged()) {
        ShowRepair();
    }
}

} // namespace tide
