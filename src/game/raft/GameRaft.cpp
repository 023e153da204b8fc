/*
 * Keeps three views of the raft in step: the list of live constructions, the saved records they
 * wrap, and the marks on a board that is created on first use. Placing a piece checks limit and
 * fit, takes away a deck that is being upgraded, marks the cells, then gives the piece an id,
 * lists it, saves it and raises the events. Removal takes off the marks before the record and the
 * list entry. When a piece reports its destruction, the raft removes it and then drops everything
 * that has lost its support.
 */
#include "game/raft/GameRaft.h"

#include "game/core/GameLog.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/RaftEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/production/RaftExtension.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/production/ProductionController.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace tide {

namespace {

/// Cells from the centre. No board comes near it, and paths could not be built over a raft so wide.
constexpr int FARTHEST_CELL = 100;

/// False for a saved construction whose model is unknown, or whose cell is far out at sea.
bool CanStand(const records::Construction& record) {
    const auto isNear = [](int cell) { return cell >= -FARTHEST_CELL && cell <= FARTHEST_CELL; };
    return record.GetModel() && isNear(record.GetPosition().x) && isNear(record.GetPosition().y);
}

std::shared_ptr<records::Construction> FindRecord(const records::Raft& raftData, std::uint32_t id) {
    // Records left out of the live raft are passed over, so if one shares an id with a live
    // construction, the live one's record is still found.
    return raftData.GetConstructions().Find(
        [id](const records::Construction& record) { return record.GetId() == id && CanStand(record); });
}

bool Produces(const GameConstruction& construction) {
    return ItemModelExtension::HasProductionAction(construction.GetModel());
}

std::optional<Vec3> ToWorld(std::optional<Vector2i> cell) {
    return cell ? std::optional(ConstructionModelExtension::BoardToWorld(*cell)) : std::nullopt;
}

} // namespace

GameRaft::GameRaft(records::Raft& raftData) : _raftData(raftData.Share()) {
    for (const auto& record : raftData.GetConstructions()) {
        if (!CanStand(*record)) {
            // It stays in the save, and so comes back once the design data is mended.
            GameLog::Error(this, "Construction " + std::to_string(record->GetId()) +
                                     " is left out: its model is unknown or its cell is far off the board");
            continue;
        }
        // The live construction shares the record with the save, so later changes of durability or
        // place reach the saved data without a separate copy back.
        const Construction& construction = _constructions.emplace_back(GameConstruction::Instantiate(record));
        if (construction->IsDestroyed()) {
            GameLog::Error(this, "Error: DESTROYED Construction" + construction->GetModel()->name.GetValue());
        }
        construction->OnConstructionDestroyed.Add({this, &GameRaft::ConstructionDestroyed});
    }
}

std::optional<GameRaft::CellSpan> GameRaft::FindBuildingReach() const {
    std::optional<CellSpan> span;
    for (const auto& construction : _constructions) {
        Board::CallMethodForAllConstructionCells(*construction, [&](Vector2i cell, Vector2i) {
            // The first cell sets both corners and later ones stretch them. Cells {0, 0} and {2,
            // 1} span just that, and the widening below makes it {-1, -1} to {3, 2}. A raft
            // without constructions gives no span.
            span = span ? CellSpan{{std::min(span->least.x, cell.x), std::min(span->least.y, cell.y)},
                                   {std::max(span->most.x, cell.x), std::max(span->most.y, cell.y)}}
                        : CellSpan{cell, cell};
        });
    }
    if (span) {
        span = CellSpan{span->least - Vector2i{1, 1}, span->most + Vector2i{1, 1}};
    }
    return span;
}

std::optional<GameRaft::CellSpan> GameRaft::FindPlayableBuildingReach() const {
    std::optional<CellSpan> reach = FindBuildingReach();
    if (reach) {
        reach = CellSpan{GetBoard().ClampToPlayable(reach->least), GetBoard().ClampToPlayable(reach->most)};
    }
    return reach;
}

Vector2i GameRaft::KeepInBuildingReach(const GameConstruction& construction, Vector2i anchor) const {
    const std::optional<CellSpan> reach = FindPlayableBuildingReach();
    if (!reach) {
        return anchor;
    }
    const Vector2i size{
        ConstructionModelExtension::GetWidth(*construction.GetModel(), construction.GetRotation()),
        ConstructionModelExtension::GetHeight(*construction.GetModel(), construction.GetRotation())};
    // The furthest anchor that keeps the whole footprint inside: with a reach ending at 5 and a
    // size of 2, it is 4, covering 4 and 5.
    const Vector2i last = reach->most - size + Vector2i{1, 1};
    // A footprint wider than the reach puts `last` below the least cell, and std::clamp is
    // undefined when its upper bound is under its lower one. The max pins such a piece to the
    // least cell.
    return {std::clamp(anchor.x, reach->least.x, std::max(last.x, reach->least.x)),
            std::clamp(anchor.y, reach->least.y, std::max(last.y, reach->least.y))};
}

Board& GameRaft::GetBoard() const {
    if (!_board) {
        _board = std::make_unique<Board>(*this);
    }
    return *_board;
}

std::vector<GameRaft::Construction> GameRaft::GetConstructions(const Filter& matches) const {
    // Works on a copy, so callers can remove constructions while walking the result.
    std::vector<Construction> found = _constructions;
    std::erase_if(found, [&](const Construction& each) { return !matches(*each); });
    return found;
}

bool GameRaft::AnyConstructionRequiresRepair() const {
    return Find(&GameConstruction::IsDamaged) != nullptr;
}

GameRaft::Construction GameRaft::GetConstructionById(std::uint32_t id) const {
    return Find([id](const GameConstruction& each) { return each.GetId() == id; });
}

GameRaft::Construction GameRaft::GetConstructionAtPosition(Vector2i pos, ConstructionType type) const {
    return Find([&](const GameConstruction& each) {
        // Only the anchor is compared: a piece that covers {0, 0} to {1, 1} isn't found at {1, 1}.
        // One being dragged is matched by its dragged place.
        return each.GetPosition() == pos && each.GetModel()->type == type;
    });
}

GameRaft::Construction GameRaft::GetBasementAtPosition(Vector2i pos) const {
    return GetConstructionAtPosition(pos, ConstructionType::Base);
}

GameRaft::Construction GameRaft::GetGameConstruction(const models::ConstructionModel* model) const {
    const models::ConstructionModel* parent = DataEditor::GetParentConstruction(model);
    return Find([parent](const GameConstruction& each) {
        return DataEditor::GetParentConstruction(each.GetModel()) == parent;
    });
}

GameRaft::Construction GameRaft::GetFirstGameConstructionWithProductionAction() const {
    return Find(Produces);
}

bool GameRaft::HasConstruction(const models::ConstructionModel* model) const {
    // Asks the saved data, which may hold records that the live list leaves out.
    return RaftExtension::HasConstruction(*_raftData, model);
}

int GameRaft::GetConstructionsCount(const models::ConstructionModel* model) const {
    const auto& grades = DataEditor::GetAllConstructionGrades(model);
    return Count(
        [&](const GameConstruction& each) { return std::ranges::count(grades, each.GetModel()) > 0; });
}

int GameRaft::GetConstructionsCountByType(ConstructionType type) const {
    return Count([type](const GameConstruction& each) { return each.GetModel()->type == type; });
}

int GameRaft::GetConstructionsCountBySpecialType(ItemSpecialType specialType) const {
    return Count([specialType](const GameConstruction& each) {
        return ItemModelExtension::HasItemSpecialType(each.GetModel(), specialType);
    });
}

std::vector<std::string> GameRaft::GetWorkstations() const {
    std::vector<std::string> names;
    for (const Construction& workstation : GetConstructions(Produces)) {
        names.push_back(workstation->GetModel()->assetName);
    }
    return names;
}

std::optional<Vec3> GameRaft::GetClosestEmptyCellOnRaft(Vec3 pos, bool excludeCenter) const {
    return ToWorld(
        GetBoard().GetClosestEmptyCellOnRaft(ConstructionModelExtension::WorldToBoard(pos), excludeCenter));
}

std::optional<Vec3> GameRaft::GetClosestAnyCellOnRaft(Vec3 pos) const {
    return ToWorld(GetBoard().GetClosestAnyCellOnRaft(ConstructionModelExtension::WorldToBoard(pos)));
}

std::optional<Vec3> GameRaft::FindNearestPointAboard(Vec3 pos) const {
    constexpr float IN_FROM_THE_EDGE = 0.1f;
    // Half a cell less a margin, so the point lies slightly inside the edge; a cell 2 wide would
    // give 0.9 to each side of its middle.
    const float reach = ConstructionModelExtension::CELL_SIZE / 2 - IN_FROM_THE_EDGE;
    const auto pointOn = [pos, reach](Vector2i cell) {
        const Vec3 middle = ConstructionModelExtension::BoardToWorld(cell);
        return Vec3(std::clamp(pos.x, middle.x - reach, middle.x + reach), pos.y,
                    std::clamp(pos.z, middle.z - reach, middle.z + reach));
    };
    // The floor round the place's cell that lies nearest; else the nearest by cells, further off.
    const Vector2i around = ConstructionModelExtension::WorldToBoard(pos);
    std::optional<Vec3> nearest;
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) {
            const BoardCell* cell = GetBoard().GetBoardCell(around + Vector2i{x, z}, true);
            // Each candidate is the place itself pulled into that cell, so a place well inside a
            // floor cell comes back unchanged. On a tie the cell tried first stays.
            if (const Vec3 point = pointOn(around + Vector2i{x, z});
                cell && cell->HasBase() && (!nearest || Distance(point, pos) < Distance(*nearest, pos))) {
                nearest = point;
            }
        }
    }
    if (nearest) {
        return nearest;
    }
    const std::optional<Vector2i> closest = GetBoard().GetClosestAnyCellOnRaft(around);
    return closest ? std::optional(pointOn(*closest)) : std::nullopt;
}

bool GameRaft::CanPlaceConstruction(const GameConstruction& construction) const {
    if (!construction.IsBasementUpgrade()) {
        return GetBoard().CanPlaceConstruction(construction);
    }
    const Construction below = GetBasementAtPosition(construction.GetPosition());
    // Grades can't be skipped: level 3 needs a level 2 deck at the same anchor, and is refused
    // over level 1 or open water.
    return below && construction.GetModel()->level == below->GetModel()->level + 1;
}

PlacementRefusal GameRaft::FindPlacementRefusal(const GameConstruction& construction) const {
    if (CanPlaceConstruction(construction)) {
        return PlacementRefusal::None;
    }
    // A stronger deck fits nowhere while no deck of the grade below lies anywhere, which says more.
    if (construction.IsBasementUpgrade()) {
        return PlacementRefusal::NeedsDeckBelow;
    }
    return HasRoomFor(*construction.GetModel()) ? GetBoard().FindRefusal(construction)
                                                : PlacementRefusal::NoRoomAnywhere;
}

bool GameRaft::HasRoomFor(const models::ConstructionModel& model) const {
    const Construction trial = GameConstruction::Instantiate(model, {});
    const int turns = trial->CanRotate() ? 4 : 1;
    // Trailers float in the reserve, beyond the playable cells, and no footprint reaches past it.
    const int reach = ConstructionModelExtension::GetRaftMaxSize() / 2 + Board::NOT_PLAYABLE_RESERV / 2;
    // The first fit ends the search, but a refusal costs the full walk: a reach of 10 and four
    // turns make 4 * 21 * 21 = 1764 trials.
    for (int turn = 0; turn < turns; ++turn) {
        trial->SetRotation(static_cast<RotationType>(turn));
        for (int x = -reach; x <= reach; ++x) {
            for (int y = -reach; y <= reach; ++y) {
                trial->SetPosition({x, y});
                if (CanPlaceConstruction(*trial)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool GameRaft::CanPlaceConstructionAt(const GameConstruction& construction, Vector2i cell) const {
    const Construction trial = GameConstruction::Instantiate(*construction.GetModel(), cell);
    trial->SetRotation(construction.GetRotation());
    return CanPlaceConstruction(*trial);
}

bool GameRaft::TryToPlaceConstruction(const Construction& construction, bool force) {
    // The limit holds even for a forced placement; force skips only the test of fit.
    if (ConstructionModelExtension::CheckForConstructionLimit(construction->GetModel(), *this) ||
        (!force && !CanPlaceConstruction(*construction))) {
        return false;
    }
    PlaceConstruction(construction, force);
    return true;
}

void GameRaft::PlaceConstruction(const Construction& construction, bool force) {
    if (construction->IsBasementUpgrade()) {
        // Must come before the new marks, because both decks use the same cells and removing the
        // old one afterwards would take marks off under the new one. No support check follows the
        // removal here, so what stands on the old deck stays for the new one.
        RemovePreviousBasement(*construction);
    }
    GetBoard().AddConstructionFlags(*construction, force);
    AddConstruction(construction);
}

void GameRaft::RemovePreviousBasement(const GameConstruction& construction) {
    RemoveConstruction(GetBasementAtPosition(construction.GetPosition()));
}

bool GameRaft::CanRemoveConstruction(const GameConstruction& construction) const {
    const bool isLastFloor = construction.IsBase() && IsOnlyOneRaftBaseLeft();
    return !isLastFloor && construction.IsRemovable() && GetBoard().CanRemoveConstruction(construction) &&
           !WouldPartTheRaft(construction);
}

int GameRaft::CountTrailersAdrift(std::span<const Vector2i> gone) const {
    // A trailer in the player's hand isn't counted, and the `gone` cells are handed to the board
    // so it can judge the raft without them.
    return Count([&](const GameConstruction& each) {
        return each.IsTrailer() && !each.IsMoveOpen() && !GetBoard().HasAnyBaseAroundCell(each, gone);
    });
}

/// Sharks may break the raft apart; the player's own hand does not.
bool GameRaft::WouldPartTheRaft(const GameConstruction& construction) const {
    const std::vector<Vector2i> gone = Board::GetOwnFloorCells(construction);
    if (gone.empty()) {
        return false;
    }
    Board& board = GetBoard();
    // Compares before and after, so a raft already in two pieces doesn't block removals by itself.
    // In a row of three decks, taking the middle one turns 1 piece into 2 and is refused; taking
    // an end leaves 1.
    return board.CountFloorPieces(gone) > board.CountFloorPieces() ||
           CountTrailersAdrift(gone) > CountTrailersAdrift();
}

bool GameRaft::RemoveConstruction(Construction construction) {
    if (!construction) {
        // Nothing to remove counts as success, as when a forced upgrade finds no deck below.
        return true;
    }
    const auto found = std::ranges::find(_constructions, construction->GetId(), &GameConstruction::GetId);
    if (found == _constructions.end()) {
        GameLog::Error(this, "Construction wasn't found to be removed");
        return false;
    }
    // One that is being dragged has no marks, and the cells under it may be another's.
    if (!construction->IsMoveOpen()) {
        GetBoard().RemoveConstructionFlags(*construction);
    }
    RemoveConstructionAtIndex(static_cast<int>(found - _constructions.begin()));
    return true;
}

GameRaft::Construction GameRaft::Find(const Filter& matches) const {
    const auto found =
        std::ranges::find_if(_constructions, [&](const Construction& each) { return matches(*each); });
    return found == _constructions.end() ? nullptr : *found;
}

int GameRaft::Count(const Filter& matches) const {
    return static_cast<int>(
        std::ranges::count_if(_constructions, [&](const Construction& each) { return matches(*each); }));
}

void GameRaft::AddConstruction(Construction construction) {
    // The id comes first: it is checked against the saved records before this one joins them, and
    // listeners to the events below may look the piece up by it.
    construction->SetId(GenerateNewIdForConstruction());
    _constructions.push_back(construction);
    construction->SaveConstructionToRaft(*_raftData);
    OnConstructionAdded.Invoke(construction);
    GlobalEvents::Raft().ConstructionBuilt.Invoke(construction);
    construction->OnConstructionDestroyed.Add({this, &GameRaft::ConstructionDestroyed});
}

std::uint32_t GameRaft::GenerateNewIdForConstruction() {
    std::uint32_t id = _raftData->GetLastConstructionId();
    // Captures `id` by reference, so the check in the loop sees each new candidate.
    const auto hasId = [&id](const records::Construction& record) { return record.GetId() == id; };
    // Two constructions of one id would share a storage and a node; 0 marks a preview.
    do {
        // If the last id was 7 and 8 is taken, 9 is given. After the largest 32-bit value the
        // count wraps to 0, which is skipped. Records left out of the live raft keep their ids
        // reserved too.
        ++id;
    } while (id == 0 || _raftData->GetConstructions().Any(hasId));
    _raftData->SetLastConstructionId(id);
    return id;
}

void GameRaft::RemoveConstructionAtIndex(int index) {
    // A copy of the pointer, which keeps the construction alive for the listeners after the list
    // entry is erased.
    const Construction construction = _constructions[index];
    // The record and the list entry go before any event, so listeners already see a raft without
    // this piece.
    _raftData->GetConstructions().Remove(FindRecord(*_raftData, construction->GetId()));
    _constructions.erase(_constructions.begin() + index);
    OnConstructionRemoved.Invoke(construction);
    if (ProductionController* production = InjectHelper::GetProductionController()) {
        production->ConstructionRemoved(*construction);
    }
    // Set only after the first listeners and production have run. Until then a piece that still
    // has durability doesn't report itself destroyed, and IsLost relies on the settling flag for
    // pieces that fall with a destroyed one.
    construction->RemoveConstruction();
    GlobalEvents::Raft().ConstructionRemoved.Invoke(construction);
    // Without this, a removed piece still held elsewhere could call back into the raft when its
    // durability is set to 0.
    construction->OnConstructionDestroyed.Remove({this, &GameRaft::ConstructionDestroyed});
}

void GameRaft::ConstructionDestroyed(const Construction& construction) {
    // The former value is kept because one loss may set off another while listeners run; the inner
    // call then restores true, and only the outermost clears the flag.
    const bool wasSettling = std::exchange(_isSettlingALoss, true);
    RemoveConstruction(construction);
    ValidateRaft();
    _isSettlingALoss = wasSettling;
}

// While a loss is being settled this is true whichever construction is asked about, so removals in
// that time can be told from the player's own.
bool GameRaft::IsLost(const GameConstruction& construction) const {
    return _isSettlingALoss || construction.IsDestroyed();
}

void GameRaft::ValidateRaft() {
    // Walks a copy, since each removal erases from the live list. Marks go at once, so later
    // checks see the board as earlier removals left it. Pieces dropped here are removed without
    // raising their own destroyed notice.
    const std::vector<Construction> standing = _constructions;
    for (const Construction& construction : standing | std::views::reverse) {
        // By its saved place: the player may be holding it over the water just now.
        const auto record = FindRecord(*_raftData, construction->GetId());
        // The temporary wrapper has no open move, so it reads the saved place. It isn't owned by a
        // shared_ptr, so nothing called on it may use shared_from_this. A missing record means a
        // listener has already removed the piece.
        if (record && !IsSupported(GameConstruction(record))) {
            RemoveConstruction(construction);
        }
    }
}

bool GameRaft::IsSupported(const GameConstruction& construction) const {
    // Floors count as supported even when cut off from the rest, so losing a deck never brings
    // down its neighbours.
    if (construction.IsBase() || GetBoard().HasAnyBasement(construction)) {
        return true;
    }
    // A fence may also stand without floor under its footprint if its controller accepts the
    // anchor cell; other pieces have no such second chance.
    return construction.IsAFence() &&
           construction.CanBePlacedInCell(GetBoard(), construction.GetPosition(), {});
}

} // namespace tide
