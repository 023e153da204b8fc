#pragma once

namespace tide {

/// The services' settings assets, whose keys and addresses come from the settings file.
void RegisterServiceSettings();

} // namespace tide
