/*
 * Keeps one slot for a loaded advertisement and one for the advertisement on show, and reports
 * each step through events. Load fills the first slot, Show moves its content to the second, and
 * ReportClosed empties that. Load fails until Initialize has been called with a key set.
 */
#include "platform/ads/AdClient.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "platform/Settings.h"

#include <optional>

namespace tide {

namespace {

struct Client {
    AdEvents events;
    std::string key;
    bool isInitialized = false;
    bool failsToLoad = Settings::GetBool("ads/failToLoad");
    std::optional<std::string> loadedUnit;
    std::optional<std::string> shownUnit;
};

RunLocal<Client> client;

} // namespace

AdEvents& AdClient::Events() {
    return client->events;
}

void AdClient::SetKey(std::string key) {
    client->key = std::move(key);
}

void AdClient::Initialize() {
    if (client->key.empty()) {
        Log::Warning("The advertising client has no key, so there will be no advertisements");
        return;
    }
    client->isInitialized = true;
    Events().initialized.Invoke();
}

void AdClient::Load(const std::string& unitId) {
    if (!client->isInitialized || client->failsToLoad) {
        Events().loadFailed.Invoke(unitId);
        return;
    }
    // Replaces a unit loaded earlier: after loading "a" and then "b", only "b" is ready. This also
    // works while another advertisement is on show.
    client->loadedUnit = unitId;
    Events().loaded.Invoke(unitId);
}

bool AdClient::IsReady(const std::string& unitId) {
    return client->loadedUnit == unitId;
}

void AdClient::Show(const std::string& unitId) {
    if (!IsReady(unitId) || client->shownUnit) {
        Events().displayFailed.Invoke(unitId);
        return;
    }
    // Both slots change before the event, so a listener already finds the unit on show and may
    // load the next one. The same unit must be loaded again before it can be shown again.
    client->shownUnit = std::exchange(client->loadedUnit, std::nullopt);
    Events().displayed.Invoke(unitId);
}

void AdClient::SetFailToLoad(bool fails) {
    client->failsToLoad = fails;
    if (fails) {
        client->loadedUnit.reset();
    }
}

void AdClient::ShowDiagnostics() {
    Events().diagnosticsRequested.Invoke();
}

bool AdClient::IsInitialized() {
    return client->isInitialized;
}

bool AdClient::HasLoadedAd() {
    return client->loadedUnit.has_value();
}

bool AdClient::FailsToLoad() {
    return client->failsToLoad;
}

void AdClient::ReportClick() {
    // A copy, so the name outlives the slot if a listener closes the advertisement.
    if (const std::optional<std::string> unit = client->shownUnit) {
        Events().clicked.Invoke(*unit);
    }
}

void AdClient::ReportClosed(bool wasWatched) {
    // The slot is emptied first, so a second report of the same closing finds nothing and cannot
    // reward twice.
    const std::optional<std::string> unit = std::exchange(client->shownUnit, std::nullopt);
    if (!unit) {
        return;
    }
    if (wasWatched) {
        Events().rewarded.Invoke(*unit);
    }
    Events().hidden.Invoke(*unit);
}

} // namespace tide
