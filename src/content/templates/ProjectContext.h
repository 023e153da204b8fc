#pragma once

namespace tide {

/// The installers of the whole run, and the shared variables that they bind.
void RegisterProjectContext();

} // namespace tide
