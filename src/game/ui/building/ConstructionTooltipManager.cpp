#include "game/ui/building/ConstructionTooltipManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/InjectTag.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/player/input/TouchListener.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/overlays/TooltipPopup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>

namespace tide {

namespace {

using Manager = ConstructionTooltipManager;

// Reference pixels above the bottom of the screen.
constexpr float HIGH_Y = 398;
constexpr float LOW_Y = 30;
/// Reference pixels between the stack and the screen's side when it stands at an end of the foot.
constexpr float SIDE_MARGIN = 30;
/// Between the screen's top and a hint that stands under the top bar, in reference pixels.
constexpr float TOP_CLEARANCE = 200;
/// Of the piece being placed, what the stack may hide at the middle of the foot before it moves off: a rim.
constexpr float RIM_SHARE = 0.05f;

/// By `TooltipType`.
constexpr std::array KEYS{"", "SELECT_CONSTRUCTION", "PLACE_CONSTRUCTION", "MOVE_CONSTRUCTION",
                          "REPAIR_CONSTRUCTION"};

/// By `PlacementRefusal`.
constexpr std::array REFUSAL_KEYS{"",
                                  "REFUSED_BEYOND_REACH",
                                  "REFUSED_TAKEN",
                                  "REFUSED_NEEDS_DECK",
                                  "REFUSED_DECK_HERE",
                                  "REFUSED_NEEDS_OPEN_WATER",
                                  "REFUSED_FENCED",
                                  "REFUSED_NOT_BESIDE_RAFT",
                                  "REFUSED_NEEDS_DECK_BELOW",
                                  "REFUSED_NO_ROOM"};
/// Deck that fits nowhere means that the raft has reached its largest.
constexpr const char* NO_ROOM_FOR_DECK = "REFUSED_NO_ROOM_DECK";

/// On the furnishing tab nothing is built: pieces come out of the bag, or are moved on deck when it holds
/// none; with none on deck either, the tab only says what it is for.
constexpr const char* SELECT_FURNITURE = "SELECT_FURNITURE";
constexpr const char* SELECT_ON_DECK = "SELECT_ON_DECK";
constexpr const char* SELECT_NO_FURNITURE = "SELECT_NO_FURNITURE";

/// What the meshes of the piece being placed fill of the screen, in pixels from the bottom left: the one
/// picked to be moved, or else the new one.
std::optional<Rect> FindPieceOnScreen(const GameConstruction* picked) {
    const Camera* camera = Camera::GetMain();
    for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
        const bool isPlaced =
            picked ? piece->GetGameConstruction().get() == picked : piece->IsNewConstruction();
        if (!camera || !isPlaced) {
            continue;
        }
        std::optional<Rect> box;
        for (const MeshRenderer* mesh : piece->GetNode().GetComponentsInChildren<MeshRenderer>()) {
            const Bounds bounds = mesh->GetBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
                const Vec2 at(camera->WorldToScreenPoint(bounds.GetMin() + bounds.size * share));
                box = box ? Rect::FromCorners(glm::min(box->GetMin(), at), glm::max(box->GetMax(), at))
                          : Rect{at, {}};
            }
        }
        return box;
    }
    return std::nullopt;
}

/// Where the tops of the bitten pieces whose hammers show are drawn, and their hammers, in pixels from the
/// bottom left: the player is to find them, and tap them.
std::vector<Rect> FindMarkedOnScreen() {
    const Camera* camera = Camera::GetMain();
    std::vector<Rect> marked;
    for (const RepairNotificator* mark :
         camera ? Scenes::FindComponents<RepairNotificator>() : std::vector<RepairNotificator*>()) {
        if (!mark->notificator->IsActiveInHierarchy()) {
            continue;
        }
        marked.push_back(RectTransform::Of(mark->button->GetNode()).GetScreenRect());
        if (const SceneNode* piece = mark->GetNode().GetParent()) {
            if (const std::optional<Rect> drawn = FindTopOnScreen(*camera, *piece)) {
                marked.push_back(*drawn);
            }
        }
    }
    return marked;
}

/// What the bubble draws of the screen, in pixels from the bottom left: its plate may reach beyond its box.
Rect FindDrawnOnScreen(const TooltipPopup& bubble) {
    const RectTransform& box = *bubble.bgRectTransform;
    Rect drawn = box.GetScreenRect();
    for (const Graphic* part : box.GetNode().GetComponentsInChildren<Graphic>()) {
        const Rect rect = part->GetRectTransform().GetScreenRect();
        drawn = Rect::FromCorners(glm::min(drawn.GetMin(), rect.GetMin()),
                                  glm::max(drawn.GetMax(), rect.GetMax()));
    }
    return drawn;
}

void Dispose(const Ref<TooltipPopup>& bubble) {
    if (bubble) {
        Ref(bubble->GetComponent<TemplateSpawner>())->Dispose();
    }
}

} // namespace

void ConstructionTooltipManager::Show(TooltipType type) {
    if (type != TooltipType::None) {
        ShowText(type, KeyOf(type));
    }
}

void ConstructionTooltipManager::ShowText(TooltipType type, const char* key) {
    Remove(type);
    const Ref<TooltipPopup> bubble = _tooltipSpawner->Create({}, Euler({})).GetComponent<TooltipPopup>();
    bubble->GetNode().SetParent(container.Get(), KeepPose::Local);
    bubble->Show(_localizer->GetText(key));
    bubble->GetNode().SetActive(!_isHidden);
    _opened.push_back({type, bubble});
    UpdatePositions();
}

const char* ConstructionTooltipManager::KeyOf(TooltipType type) const {
    if (type == TooltipType::Select && _tab == TabType::Inventory) {
        return FindFurnishingKey();
    }
    return KEYS[static_cast<std::size_t>(type)];
}

const char* ConstructionTooltipManager::FindFurnishingKey() {
    const InventoryController* inventory = InjectHelper::GetInventoryController();
    if (!inventory || !inventory->GetAllConstructions().empty()) {
        return SELECT_FURNITURE;
    }
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const bool isAnyOnDeck = raft && std::ranges::any_of(raft->GetConstructions(), [](const auto& piece) {
                                 return piece && piece->GetModel()->canPlaceInInventory;
                             });
    return isAnyOnDeck ? SELECT_ON_DECK : SELECT_NO_FURNITURE;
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
    _offersMove = false;
    UnSubscribeOnRepair();
    _currConstruction = nullptr;
}

void ConstructionTooltipManager::ShowHigh() {
    _isLow = false;
    RectTransform::Of(GetNode()).SetAnchoredPosition({0, HIGH_Y});
}

void ConstructionTooltipManager::ShowLow() {
    auto& stack = RectTransform::Of(GetNode());
    // Where it stood at the foot, which the piece being dragged may have made it give way to.
    stack.SetAnchoredPosition({_isLow ? stack.GetAnchoredPosition().x : 0, LOW_Y});
    _isLow = true;
}

void ConstructionTooltipManager::SyncMoveHint() {
    const bool isShown = std::ranges::find(_opened, TooltipType::Move, &Hint::type) != _opened.end();
    const bool isDue = _offersMove && (!_touchListener || _touchListener->IsPieceDraggingEnabled());
    if (isDue && !isShown) {
        Show(TooltipType::Move);
    } else if (!isDue && isShown) {
        Remove(TooltipType::Move);
    }
}

void ConstructionTooltipManager::OnLateUpdate() {
    SyncMoveHint();
    if (!_opened.empty()) {
        GiveWayToPieceAndHero();
    }
    if (home && (!_isLow || _opened.empty())) {
        home->GetNode().SetActive(false);
    }
}

void ConstructionTooltipManager::GiveWayToPieceAndHero() {
    std::optional<Rect> piece = _currConstruction ? FindPieceOnScreen(_currConstruction.get()) : std::nullopt;
    if (!piece) {
        piece = FindPieceOnScreen(nullptr);
    }
    auto& stack = RectTransform::Of(GetNode());
    const float scale = Canvas::GetScaleFactor();
    std::optional<Rect> shown;
    for (const Hint& hint : _opened) {
        if (hint.bubble->GetNode().IsActiveInHierarchy()) {
            const Rect rect = FindDrawnOnScreen(*hint.bubble);
            shown = shown ? Rect::FromCorners(glm::min(shown->GetMin(), rect.GetMin()),
                                              glm::max(shown->GetMax(), rect.GetMax()))
                          : rect;
        }
    }
    if (!shown) {
        home->GetNode().SetActive(false);
        return;
    }
    // Measured on the screen as the bubbles are, so that both tell of the same frame's layout: where they
    // would be drawn at the middle of their row.
    const float rowY = _isLow ? LOW_Y : HIGH_Y;
    const float off = stack.GetScreenRect().GetCenter().x - Screen::GetSize().x / 2;
    const float above = (stack.GetAnchoredPosition().y - rowY) * scale;
    const Rect atMiddle{shown->position - Vec2(off, above), shown->size};
    if (_isLow) {
        KeepHome(atMiddle);
    }
    const std::vector<Rect> marked = FindMarkedOnScreen();
    // At the foot, with nothing there to give way to, it stays where it gave way last; over the store it
    // gives way to the hero alone, and comes back to the middle once he is clear.
    if (_isLow && !piece && marked.empty()) {
        return;
    }
    const Camera* camera = Camera::GetMain();
    const std::optional<Rect> hero = camera ? FindHeroOnScreen(*camera) : std::nullopt;
    const auto hidden = [&](Vec2 by, const std::optional<Rect>& thing) {
        const Rect place{atMiddle.position + by * scale, atMiddle.size};
        return thing ? place.Intersection(*thing).GetArea() : 0;
    };
    const auto hiddenOfAll = [&](Vec2 by, const std::vector<Rect>& things) {
        float area = 0;
        for (const Rect& each : things) {
            area += hidden(by, each);
        }
        return area;
    };
    const std::vector<Rect> given = FindGivenWay();
    // The hero first, then the piece: the one who builds is never hidden by the words on building.
    const auto hides = [&](Vec2 by) {
        return std::tuple(hidden(by, hero), hiddenOfAll(by, given), hidden(by, piece),
                          hiddenOfAll(by, marked));
    };
    // The middle while the stack hides nothing of the hero, the hand or a bitten piece there, and no more
    // than the piece's rim; else whichever place hides least, the ends of its row first, then, over the
    // store, the row under the top bar.
    Vec2 best{};
    if (hidden({}, hero) > 0 || hiddenOfAll({}, given) > 0 || hiddenOfAll({}, marked) > 0 ||
        (piece && hidden({}, piece) > RIM_SHARE * piece->GetArea())) {
        for (const Vec2 place : ListPlaces(atMiddle)) {
            best = hides(place) < hides(best) ? place : best;
        }
    }
    stack.SetAnchoredPosition(Vec2(0, rowY) + best);
}

std::vector<Vec2> ConstructionTooltipManager::ListPlaces(const Rect& atMiddle) const {
    const float scale = Canvas::GetScaleFactor();
    const float end = std::max(0.0f, (Screen::GetSize().x - atMiddle.size.x) / (2 * scale) - SIDE_MARGIN);
    std::vector<Vec2> places{{-end, 0}, {end, 0}};
    const float top = Screen::GetSize().y / scale - TOP_CLEARANCE - atMiddle.GetMax().y / scale;
    if (!_isLow && top > 0) {
        for (const float x : {0.0f, -end, end}) {
            places.emplace_back(x, top);
        }
    }
    return places;
}

std::vector<Rect> ConstructionTooltipManager::FindGivenWay() const {
    std::vector<Rect> given;
    for (const Ref<RectTransform>& box : givesWayTo) {
        if (box && box->GetNode().IsActiveInHierarchy()) {
            given.push_back(box->GetScreenRect());
        }
    }
    return given;
}

void ConstructionTooltipManager::KeepHome(const Rect& atMiddle) const {
    if (!home) {
        return;
    }
    const float scale = Canvas::GetScaleFactor();
    home->GetNode().SetActive(true);
    home->SetSizeDelta(atMiddle.size / scale);
    home->SetAnchoredPosition({0, atMiddle.GetMin().y / scale});
}

void ConstructionTooltipManager::Construct(Container& from) {
    _localizer = from.Resolve<ILocalizationManager>();
    _tooltipSpawner = from.Resolve<TemplateSpawner::Factory>(InjectTag::ConstructionTooltip);
    _currentGameMode = from.Resolve<CurrentGameMode>();
    _touchListener = from.TryResolve<TouchListener>();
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

void ConstructionTooltipManager::HideCurrent() {
    _isHidden = true;
    SetBubblesActive(false);
}

void ConstructionTooltipManager::ShowCurrent() {
    _isHidden = false;
    SetBubblesActive(true);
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
        // Building may end with a preview still held, as a lesson ends it, when no `ConstructionFinished` is
        // heard: no preview is dragged in play, and a piece picked the next time shows its hints.
        _isNewConstructionSelected = false;
    }
}

void ConstructionTooltipManager::OnPreviewPlaced() {
    Clear();
    ShowLow();
    // The new piece was judged as it was made, before this.
    ShowPlaceHint();
}

void ConstructionTooltipManager::ShowPlaceHint() {
    const PlacementRefusal refusal = _verdict.canPlace ? PlacementRefusal::None : _verdict.refusal;
    if (refusal == PlacementRefusal::None) {
        Show(TooltipType::Place);
        return;
    }
    const bool isDeck = _verdict.construction && _verdict.construction->IsBase();
    const char* key = refusal == PlacementRefusal::NoRoomAnywhere && isDeck
                          ? NO_ROOM_FOR_DECK
                          : REFUSAL_KEYS[static_cast<std::size_t>(refusal)];
    ShowText(TooltipType::Place, key);
}

void ConstructionTooltipManager::OnDragged(const NewConstructionPosition& message) {
    _verdict = message.content;
    ShowLow();
    ShowPlaceHint();
    _offersMove = true;
    SyncMoveHint();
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
    _offersMove = beh->CanBeMoved();
    SyncMoveHint();
    if (beh->IsNewConstruction()) {
        Show(TooltipType::Place);
    }
    if (_currConstruction->IsDamaged()) {
        ShowRepair();
    }
}

} // namespace tide
