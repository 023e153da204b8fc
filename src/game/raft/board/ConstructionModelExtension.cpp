/*
 * Maps board cells to world points and back, and compares the number of built pieces with their
 * limit. ToWorld and ToCell share the cell size and the origin shift, so a change to one needs its
 * counterpart in the other. Footprints go through GetWidth and GetHeight first, which apply the
 * rotation, so both directions must be given the same one.
 */
#include "game/raft/board/ConstructionModelExtension.h"

#include "game/core/ErrorsHandler.h"
#include "game/core/InventoryError.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/raft/GameRaft.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

using Extension = ConstructionModelExtension;

/// Cells: a board with an odd side has the middle of a cell at the world's origin, an even one a corner.
float GetOriginShift() {
    return Extension::GetRaftMaxSize() % 2 == 0 ? 0 : 0.5f;
}

// Half the length leads from the anchor to the middle of the footprint. With an even board, anchor
// 4 and length 3 give 2 * (4 + 1.5) = 11; with an odd one, anchor 0 and length 1 give 0.
float ToWorld(int anchor, int length) {
    return Extension::CELL_SIZE *
           (static_cast<float>(anchor) + static_cast<float>(length) / 2 - GetOriginShift());
}

/// Rounds down, also below zero: the water beside the largest raft must not count as its edge.
int ToCell(float world, int cellsBack) {
    // Casting a float beyond the range of int is undefined, so the value is clamped first. fmax
    // also turns a NaN into the lower bound.
    constexpr float FARTHEST_CELL = 1e6f;
    const float cell = world / Extension::CELL_SIZE + GetOriginShift() - static_cast<float>(cellsBack);
    return static_cast<int>(std::floor(std::fmin(std::fmax(cell, -FARTHEST_CELL), FARTHEST_CELL)));
}

bool IsSideways(RotationType rotation) {
    return rotation == RotationType::Right || rotation == RotationType::Left;
}

} // namespace

int ConstructionModelExtension::GetRaftMaxSize() {
    const models::GameConfig* config = DataEditor::GetGameConfig();
    // A missing config or a negative setting yields 0, which counts as even and so leaves the
    // origin unshifted.
    return config ? std::max(0, config->generalSettings.raftMaxSize) : 0;
}

Vec3 ConstructionModelExtension::BoardToWorld(Vector2i pos) {
    return {ToWorld(pos.x, 1), 0, ToWorld(pos.y, 1)};
}

Vector2i ConstructionModelExtension::WorldToBoard(Vec3 pos) {
    return {ToCell(pos.x, 0), ToCell(pos.z, 0)};
}

Vec3 ConstructionModelExtension::GetWorldPosition(const Model& model, Vector2i pos, RotationType rotation) {
    return {ToWorld(pos.x, GetWidth(model, rotation)), 0, ToWorld(pos.y, GetHeight(model, rotation))};
}

Vector2i ConstructionModelExtension::GetBoardPosition(const Model& model, Vec3 pos, RotationType rotation) {
    // Steps back by half the footprint in whole cells. On an even board, a centre at 11 with width
    // 3 gives 5.5 - 1 = 4.5 and so anchor 4, which undoes the example at ToWorld.
    return {ToCell(pos.x, GetWidth(model, rotation) / 2), ToCell(pos.z, GetHeight(model, rotation) / 2)};
}

Vec3 ConstructionModelExtension::GetWorldRotation(const Model&, RotationType type) {
    switch (type) {
    case RotationType::Right:
        return {0, 90, 0};
    case RotationType::Bottom:
        return {0, 180, 0};
    case RotationType::Left:
        return {0, -90, 0};
    default:
        return {};
    }
}

RotationType ConstructionModelExtension::GetBoardRotation(const Model&, float angle) {
    constexpr int TURN = 4;
    const float quarters = std::round(angle / 90);
    // What passes lies between -3 and 3, so adding one turn keeps the remainder positive: -90
    // degrees gives (-1 + 4) % 4 = 3, the same as 270 degrees. An angle of 50 rounds to one
    // quarter.
    if (std::abs(quarters) >= TURN) {
        return RotationType::Top;
    }
    return static_cast<RotationType>((static_cast<int>(quarters) + TURN) % TURN);
}

int ConstructionModelExtension::GetWidth(const Model& model, RotationType rotation) {
    // The model stores its unturned size, and a quarter turn swaps the sides: 3 by 1 becomes 1
    // wide and 3 high.
    return IsSideways(rotation) ? model.sizeY : model.sizeX;
}

int ConstructionModelExtension::GetHeight(const Model& model, RotationType rotation) {
    return IsSideways(rotation) ? model.sizeX : model.sizeY;
}

bool ConstructionModelExtension::CanMove(const Model& model) {
    return model.type != ConstructionType::Base;
}

bool ConstructionModelExtension::CheckForConstructionLimit(const Model* model, const GameRaft& gameRaft) {
    const int limit = GetLimit(model);
    // The count is taken before the new piece is added: with a limit of 2, one built piece passes
    // and two do not. A limit of 0 refuses the first. Reaching the limit also logs the error, so
    // this is no silent query.
    if (limit < 0 || gameRaft.GetConstructionsCount(model) < limit) {
        return false;
    }
    ErrorsHandler::LogError(&gameRaft, InventoryError::MaxConstructionsReached);
    return true;
}

std::string ConstructionModelExtension::GetLimitString(const Model* model, const GameRaft& gameRaft) {
    const int limit = GetLimit(model);
    return limit < 0 ? ""
                     : std::to_string(gameRaft.GetConstructionsCount(model)) + "/" + std::to_string(limit);
}

int ConstructionModelExtension::GetLimit(const Model* model) {
    const models::ItemActionLimit* limit = ItemModelExtension::GetLimitAction(model);
    // Absence is -1 because 0 is a real limit that forbids building.
    return limit ? limit->count : -1;
}

} // namespace tide
