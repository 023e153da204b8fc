#pragma once

namespace tide {

/// Opens the game's own page in the app store.
class AppPageOpener {
public:
    static void Open();
};

} // namespace tide
