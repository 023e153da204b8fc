/*
 * Wraps one saved record of a raft piece and answers from that record and its design model.
 * Position and rotation live in a temporary place while a move is open and in the record
 * otherwise; closing the move copies the first into the second. Damage and repair both go through
 * SetDurability, which writes the record and then tells listeners the outcome. Placement questions
 * go to one of four shared controllers chosen by kind, with the cell's mask bit looked up here
 * where the controller needs it.
 */
#include "game/raft/GameConstruction.h"

#include "game/core/InjectHelper.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/story/StoryEnums.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionControllers.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/production/ProductionController.h"

#include <algorithm>
#include <cmath>

namespace tide {

std::shared_ptr<GameConstruction>
GameConstruction::Instantiate(std::shared_ptr<records::Construction> construction) {
    return std::make_shared<GameConstruction>(std::move(construction));
}

std::shared_ptr<GameConstruction> GameConstruction::Instantiate(const models::ConstructionModel& model,
                                                                Vector2i position) {
    auto construction = records::Construction::Instantiate();
    construction->SetModel(&model);
    construction->SetPosition(position);
    construction->SetRotation(RotationType::Top);
    construction->SetDurability(model.durability);
    return Instantiate(std::move(construction));
}

bool GameConstruction::IsRemovable() const {
    return !ItemModelExtension::HasItemSpecialType(GetModel(), ItemSpecialType::CantBeRemooved);
}

bool GameConstruction::IsTrailer() const {
    return ItemModelExtension::HasItemSpecialType(GetModel(), ItemSpecialType::Trailer);
}

bool GameConstruction::IsToRepair() const {
    return ItemModelExtension::HasItemSpecialType(GetModel(), ItemSpecialType::ConstructionToRepair);
}

bool GameConstruction::CanMove() const {
    return ConstructionModelExtension::CanMove(*GetModel()) || IsTrailer();
}

int GameConstruction::GetLimit() const {
    return ConstructionModelExtension::GetLimit(GetModel());
}

void GameConstruction::SetPosition(Vector2i position) {
    // While a move is open the record keeps the old place, so checks made on the record still see
    // where the piece last stood.
    if (_move) {
        _move->position = position;
    } else {
        _construction->SetPosition(position);
    }
}

void GameConstruction::SetRotation(RotationType rotation) {
    if (_move) {
        _move->rotation = rotation;
    } else {
        _construction->SetRotation(rotation);
    }
}

Vec3 GameConstruction::GetWorldPosition() const {
    return ConstructionModelExtension::GetWorldPosition(*GetModel(), GetPosition(), GetRotation());
}

void GameConstruction::CloseMove() {
    // The getters read the open move, so both values must be copied before the reset; afterwards
    // they would return the record's old ones.
    _construction->SetPosition(GetPosition());
    _construction->SetRotation(GetRotation());
    _move.reset();
}

void GameConstruction::SetDurability(int value) {
    const auto self = shared_from_this(); // The raft lets go of a destroyed construction during the raise.
    // Compared before the write, which overwrites the old durability.
    const bool rises = value > GetDurability();
    _construction->SetDurability(std::max(0, value));
    // From 30, a value of -10 is stored as 0 and counts as destroyed. On a piece that can't be
    // removed it is also stored as 0, but raises only the damaged notice.
    if (rises) {
        OnConstructionRepaired.Invoke(self);
    } else if (value <= 0 && IsRemovable()) {
        // The piece's own listeners come first, so a raft that listens has already removed it, and
        // whatever lost its support, when the global event goes out.
        OnConstructionDestroyed.Invoke(self);
        GlobalEvents::Battle().RaftWasDestroyed.Invoke(self);
    } else {
        OnConstructionDamaged.Invoke(self);
    }
}

bool GameConstruction::IsUnderTheHero() const {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!hero) {
        return false;
    }
    const Vector2i underfoot = ConstructionModelExtension::WorldToBoard(hero->GetPosition());
    return std::ranges::count(Board::GetOwnFloorCells(*this), underfoot) > 0;
}

int GameConstruction::TakeDamage(int damage) {
    SetDurability(SaturatedDifference(GetDurability(), damage));
    // Returns the damage asked for, not the durability lost: a hit of 25 with 10 left returns 25.
    return damage;
}

void GameConstruction::Repair() {
    const auto self = shared_from_this();
    SetDurability(GetModel()->durability);
    MessageHub::Publish<ConstructionWasRepaired>(self, self);
}

std::optional<std::vector<models::Ingredient>> GameConstruction::GetRepairPrice() const {
    const models::RecipeModel* recipe = DataEditor::FindFirstRecipeForItem(GetModel());
    if (!recipe) {
        return std::nullopt;
    }
    const auto whole = static_cast<float>(GetModel()->durability);
    // A model without durability counts as nothing lost, which avoids dividing by zero; the clamp
    // stops a record above the model's durability from giving negative prices.
    const float lost =
        whole > 0 ? std::clamp(1 - static_cast<float>(GetDurability()) / whole, 0.0f, 1.0f) : 0;
    std::vector<models::Ingredient> price;
    for (const models::Ingredient& ingredient : recipe->ingredients) {
        // Rounded up, so slight damage to a costly part still has a price, then held one below the
        // full count. With 70 of 100 left, an ingredient of 5 costs ceil(1.5) = 2; at 0 left it
        // costs 4. An ingredient of 1 comes to 0 but stays in the list.
        const auto share = static_cast<int>(std::ceil(lost * static_cast<float>(ingredient.count)));
        price.emplace_back(ingredient.item.Get(), std::min(ingredient.count - 1, share));
    }
    return price;
}

const ConstructionController& GameConstruction::GetController() const {
    // One instance of each controller serves all constructions, so whatever differs between pieces
    // is handed over as arguments.
    static const ConstructionControllerWall wall;
    static const ConstructionControllerBase floor;
    static const ConstructionControllerTrailer trailer;
    static const ConstructionController furniture;
    // The type is tested before the trailer mark, so a wall or floor that also bears the mark
    // keeps its own rules.
    if (IsAFence()) {
        return wall;
    }
    if (IsBase()) {
        return floor;
    }
    return IsTrailer() ? trailer : furniture;
}

bool GameConstruction::HasFlagInMask(Vector2i constructionCell) const {
    return IsBitSet(GetModel()->mask, constructionCell);
}

bool GameConstruction::HasBasementFlagInMask(Vector2i constructionCell) const {
    return IsBitSet(GetModel()->basementMask, constructionCell);
}

bool GameConstruction::IsBitSet(int mask, Vector2i constructionCell) const {
    // Bits run row by row over the turned footprint, so the cell must be counted in that footprint
    // too. At width 3, cell {1, 1} is bit 4.
    const int width = ConstructionModelExtension::GetWidth(*GetModel(), GetRotation());
    // The remainder keeps the shift below 32, as a longer one is undefined; bit 33 therefore reads
    // bit 1.
    const auto bit = static_cast<unsigned>(constructionCell.x + constructionCell.y * width) % 32;
    return (static_cast<unsigned>(mask) & (1u << bit)) != 0;
}

bool GameConstruction::CanBeConstructed(IGetBoardCell& board, Vector2i cellPos,
                                        Vector2i constructionCell) const {
    const BoardCell* cell = board.GetBoardCell(cellPos, IsTrailer());
    // The wall test receives the cell pointer only after the placement test has accepted the cell,
    // so keep this order.
    return CanBePlacedInCell(board, cellPos, constructionCell) &&
           !GetController().HasAnyWallIntersections(cell, constructionCell, GetRotation());
}

bool GameConstruction::CanBePlacedInCell(IGetBoardCell& board, Vector2i cellPos,
                                         Vector2i constructionCell) const {
    return GetController().CanBePlacedInCell(board, cellPos, HasFlagInMask(constructionCell), GetRotation());
}

bool GameConstruction::HasProperBasement(IGetBoardCell& board, Vector2i cellPos,
                                         Vector2i constructionCell) const {
    const BoardCell* cell = board.GetBoardCell(cellPos, false);
    return HasFlagInMask(constructionCell) && cell && cell->HasBase();
}

bool GameConstruction::CanBePlacedOnBoard(IGetBoardCell& board) const {
    return GetController().CanBePlacedOnBoard(board, *this);
}

bool GameConstruction::CanRemoveConstruction(IGetBoardCell& board, Vector2i cellPos) const {
    return GetController().CanRemoveConstruction(board, cellPos);
}

void GameConstruction::AddConstructionFlags(IGetBoardCell& board, Vector2i cellPos, Vector2i constructionCell,
                                            bool force) const {
    // Marks come from the basement mask and the present rotation. Removal works them out again the
    // same way, so take them off before the piece is moved or turned.
    GetController().AddConstructionFlags(board, cellPos, constructionCell,
                                         HasBasementFlagInMask(constructionCell), GetRotation(), force);
}

void GameConstruction::RemoveConstructionFlags(IGetBoardCell& board, Vector2i cellPos,
                                               Vector2i constructionCell) const {
    GetController().RemoveConstructionFlags(board, cellPos, constructionCell,
                                            HasBasementFlagInMask(constructionCell), GetRotation());
}

int GameConstruction::GetHarpoonDamage(ProductionController& production) {
    const models::ItemActionHarpoon* harpoon = ItemModelExtension::GetHarpoonAction(GetModel());
    return harpoon ? harpoon->baseDamage + SumHarpoonUpgrades(production, &models::HarpoonUpgrade::damage)
                   : 0;
}

int GameConstruction::GetHarpoonRadius(ProductionController& production) {
    const models::ItemActionHarpoon* harpoon = ItemModelExtension::GetHarpoonAction(GetModel());
    return harpoon ? harpoon->baseRadius + SumHarpoonUpgrades(production, &models::HarpoonUpgrade::radius)
                   : 0;
}

// The member pointer picks which bonus to add, so damage and radius share one loop. Upgrades of 2
// and 3 on a base of 10 give 15.
int GameConstruction::SumHarpoonUpgrades(ProductionController& production,
                                         int models::HarpoonUpgrade::*bonus) const {
    int sum = 0;
    if (const auto harpoon = production.GetConstructionHarpoon(*this)) {
        for (const auto& bought : harpoon->GetUpgrades()) {
            sum += bought->GetUpgrade() ? bought->GetUpgrade()->*bonus : 0;
        }
    }
    return sum;
}

} // namespace tide
