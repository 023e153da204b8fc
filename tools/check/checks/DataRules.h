#pragma once

#include "check/checks/Findings.h"

#include <vector>

namespace tide::models {
struct ItemModel;
struct ItemsLoot;
} // namespace tide::models

namespace tide {

/// Looks in the loaded models for what reads well but plays wrongly: the traps that an author can fall into.
void CheckDataRules(Findings& findings);

/// The items of the table that come once in a whole game, which a second roll of it, or a doubling, would
/// give again.
std::vector<const models::ItemModel*> FindOneTimeItems(const models::ItemsLoot& table);

} // namespace tide
