#pragma once

#include "engine/base/Event.h"

#include <string>

namespace tide {

/// What the advertising client reports. All but the first two name the advertisement's unit.
struct AdEvents {
    using UnitEvent = Event<const std::string&>;

    Event<> initialized;
    Event<> diagnosticsRequested;
    UnitEvent loaded;
    UnitEvent loadFailed;
    UnitEvent displayed;
    UnitEvent displayFailed;
    UnitEvent clicked;
    /// Comes before `hidden`, and only if the player watched to the end.
    UnitEvent rewarded;
    UnitEvent hidden;
};

/// Loads and shows rewarded advertisements. The client is local: its one advertisement is a card of the
/// game's own, which listens to `displayed`. With the setting "ads/failToLoad" there is never one to be had.
class AdClient {
public:
    static AdEvents& Events();

    static void SetKey(std::string key);
    /// Without a key it logs a warning and stays off.
    static void Initialize();
    static void Load(const std::string& unitId);
    [[nodiscard]] static bool IsReady(const std::string& unitId);
    static void Show(const std::string& unitId);

    /// Overrides the setting, and drops an advertisement that is loaded.
    static void SetFailToLoad(bool fails);

    /// Opens the client's own screen, which listens to `diagnosticsRequested`.
    static void ShowDiagnostics();
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static bool HasLoadedAd();
    [[nodiscard]] static bool FailsToLoad();

    // For the card.
    static void ReportClick();
    static void ReportClosed(bool wasWatched);
};

} // namespace tide
