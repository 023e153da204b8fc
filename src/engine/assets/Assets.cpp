/*
 * Keeps the table of named factories and the assets made from them. Registering only stores a
 * factory; the first lookup runs it through Provide, and Keep takes ownership and enables the
 * result. Load and ListLabel queue their answers until AnswerRequests is called, and look things
 * up only then, so names registered in between are found. DisableAll ends the assets' use but does
 * not destroy them.
 */
#include "engine/assets/Assets.h"

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

#include <map>
#include <set>

namespace tide {

/// The state behind `Assets`.
class AssetRegistry {
public:
    struct Entry {
        Assets::Factory make; ///< Cleared when it is tried, so a failure is reported once.
        std::string label;
        Asset* asset = nullptr;
    };

    struct Request {
        std::string name;
        Callback<> answer;
    };

    Asset* Provide(const std::string& name, Entry& entry) {
        // The factory is taken out before it runs, so one that asks for its own name gets null
        // instead of recursing. The map keeps `entry` in place even if the factory registers more
        // names.
        if (const Assets::Factory make = std::exchange(entry.make, nullptr)) {
            Guard([&] { entry.asset = &Keep(make(), name); }, [&] { return "Asset \"" + name + "\""; });
        }
        return entry.asset;
    }

    Asset& Keep(std::unique_ptr<Asset> made, std::string name) {
        // The reference is to the object, not to its place in the vector, so it stays valid when
        // OnEnable makes further assets.
        Asset& asset = *_assets.emplace_back(std::move(made));
        asset._name = std::move(name);
        asset.OnEnable();
        return asset;
    }

    void DisableAll() {
        // Goes backwards, so an asset is disabled before those its factory fetched, which were
        // kept earlier. Each has its own guard, so one failure does not stop the rest.
        for (std::size_t i = _assets.size(); i-- > 0;) {
            Guard([&] { _assets[i]->OnDisable(); }, [&] { return "Asset \"" + _assets[i]->_name + "\""; });
        }
    }

    std::filesystem::path folder;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<Request> requests;
    std::set<std::string> reportedMissing;

private:
    std::vector<std::unique_ptr<Asset>> _assets;
};

namespace {

RunLocal<AssetRegistry> registry;

std::vector<std::string> NamesLabelled(const std::string& label) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry->entries) {
        if (entry.label == label) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

void Assets::Register(std::string name, Factory make, std::string label) {
    if (!registry->entries.try_emplace(name, AssetRegistry::Entry{std::move(make), std::move(label)})
             .second) {
        Log::Error("Two assets are named \"{}\"", name);
    }
}

void Assets::Load(std::string name, Callback<Asset*> done) {
    registry->requests.push_back({name, Callback<>::ForRun([name, done] { done(FindAny(name)); })});
}

void Assets::ListLabel(std::string label, Callback<const std::vector<std::string>&> done) {
    registry->requests.push_back({label, Callback<>::ForRun([label, done] { done(NamesLabelled(label)); })});
}

bool Assets::Exists(std::string_view name) {
    return registry->entries.contains(name);
}

std::vector<std::string> Assets::GetNames() {
    std::vector<std::string> names;
    for (const auto& entry : registry->entries) {
        names.push_back(entry.first);
    }
    return names;
}

const std::filesystem::path& Assets::GetFolder() {
    return registry->folder;
}

void Assets::SetFolder(std::filesystem::path folder) {
    registry->folder = std::move(folder);
}

void Assets::AnswerRequests() {
    // The queue is swapped out first, so a request made by an answer waits for the next call
    // instead of growing the list under the loop.
    for (const auto& request : std::exchange(registry->requests, {})) {
        Guard(request.answer, [&] { return "Loading \"" + request.name + "\""; });
    }
}

void Assets::DisableAll() {
    registry->DisableAll();
}

Asset* Assets::FindAny(std::string_view name) {
    const auto found = registry->entries.find(name);
    return found == registry->entries.end() ? nullptr : registry->Provide(found->first, found->second);
}

Asset& Assets::Keep(std::unique_ptr<Asset> asset) {
    return registry->Keep(std::move(asset), {});
}

void Assets::ReportMissing(std::string_view name, const std::type_info& type) {
    // An asset whose factory failed was reported when it was tried. One of another class does get
    // here, and is logged once for its name.
    const bool failedToLoad = Exists(name) && !FindAny(name);
    if (!failedToLoad && registry->reportedMissing.emplace(name).second) {
        Log::Error("There is no {} named \"{}\"", ShortNameOf(type), name);
    }
}

} // namespace tide
