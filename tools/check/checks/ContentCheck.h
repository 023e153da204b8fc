#pragma once

#include "check/checks/Findings.h"

namespace tide {

/// Loads every dictionary and builds every asset, template and scene that the running engine has registered,
/// without bringing any to life. Whatever is logged as an error on the way is a finding too.
Findings CheckContent();

} // namespace tide
