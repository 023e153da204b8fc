#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Link.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// A named, shared thing that the registry owns: a template, a sprite, a sound, an authored configuration.
/// There is one instance for each name, made on first use and kept for the run.
class Asset : public Authored {
public:
    [[nodiscard]] const std::string& GetName() const { return _name; }

protected:
    /// After the asset is made and authored.
    virtual void OnEnable() {}
    /// When the run ends.
    virtual void OnDisable() {}

private:
    friend class AssetRegistry;
    std::string _name;
};

/// The registry of assets. All kinds share one space of names.
class Assets {
public:
    /// Makes the asset, or throws to say why it cannot.
    using Factory = std::function<std::unique_ptr<Asset>()>;

    /// A second registration of one name is a logged error.
    static void Register(std::string name, Factory make, std::string label = {});

    /// Registers a default-constructed `T` whose fields `author` then fills.
    ///
    ///     Assets::Author<FloatVariable>("WalkSpeed", [](FloatVariable& speed) { speed.value = 4; });
    template <class T> static void Author(std::string name, std::function<void(T&)> author = {}) {
        Register(std::move(name), [author = std::move(author)]() -> std::unique_ptr<Asset> {
            auto asset = std::make_unique<T>();
            if (author) {
                author(*asset);
            }
            return asset;
        });
    }

    /// Makes a `T` that belongs to no name, for a configuration that one template or screen authors in place.
    /// It lives for the run, so a template that is built many times should register its assets instead.
    template <class T, class... Args> static T& Make(Args&&... args) {
        return static_cast<T&>(Keep(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The asset at once; null when there is none of that name and class.
    template <class T = Asset> [[nodiscard]] static T* Find(std::string_view name) {
        return dynamic_cast<T*>(FindAny(name));
    }

    /// As `Find`, but a missing asset is a logged error, once, that names it.
    template <class T = Asset> static T* Get(std::string_view name) {
        T* asset = Find<T>(name);
        if (!asset) {
            ReportMissing(name, typeid(T));
        }
        return asset;
    }

    /// Answers early in the next frame, with null on failure.
    static void Load(std::string name, Callback<Asset*> done);

    /// Answers early in the next frame with the names that carry the label.
    static void ListLabel(std::string label, Callback<const std::vector<std::string>&> done);

    [[nodiscard]] static bool Exists(std::string_view name);
    /// Every registered name, sorted.
    [[nodiscard]] static std::vector<std::string> GetNames();

    /// The folder of the game's data files.
    [[nodiscard]] static const std::filesystem::path& GetFolder();

    // For the engine.

    static void SetFolder(std::filesystem::path folder);
    static void AnswerRequests();
    static void DisableAll();

private:
    static Asset* FindAny(std::string_view name);
    static Asset& Keep(std::unique_ptr<Asset> asset);
    static void ReportMissing(std::string_view name, const std::type_info& type);
};

} // namespace tide
