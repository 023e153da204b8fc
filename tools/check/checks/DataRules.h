#pragma once

#include "check/checks/Findings.h"

namespace tide {

/// Looks in the loaded models for what reads well but plays wrongly: the traps that an author can fall into.
void CheckDataRules(Findings& findings);

} // namespace tide
