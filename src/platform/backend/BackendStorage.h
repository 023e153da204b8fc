#pragma once

#include "platform/backend/Backend.h"

#include <memory>
#include <string>
#include <string_view>

namespace tide {

/// Something that the backend keeps saved: the profile, seen as text.
class SelfSaving {
public:
    virtual ~SelfSaving() = default;

    [[nodiscard]] virtual std::string ToText() const = 0;

    /// Replaces the whole content. Throws a `std::exception` that says why when the text is not a valid save;
    /// it may then be called again with the backup's text.
    virtual void FromText(std::string_view text) = 0;

    /// Called once, after the content is read: `onChanged` is to be called on every change from then on.
    virtual void WatchChanges(const Callback<>& onChanged) = 0;
};

struct LoadResponse {
    BackendErrorCode error = BackendErrorCode::None;

    [[nodiscard]] bool IsSuccess() const { return error == BackendErrorCode::None; }
};

/// Loads saved objects and from then on writes them by itself: when they have changed, at most every five
/// seconds, and at once when the application pauses or quits.
class BackendStorage {
public:
    /// Reads "<name>.save" of the data folder into `object`, or `defaultText` when nothing was ever saved,
    /// and keeps the object for the run. Loading a name again first writes, then lets go of, the earlier
    /// object.
    static LoadResponse Load(const std::string& name, std::shared_ptr<SelfSaving> object,
                             std::string_view defaultText);

    /// Raised with a message for the player when there is a save but no copy of it can be read.
    static Event<const std::string&>& OnLoadFailed();

    /// True once an object has been loaded.
    [[nodiscard]] static bool IsInitialized();

    /// Writes whatever has changed, without waiting for its turn.
    static void ForceSave();

    /// The loaded object as it would be saved now.
    [[nodiscard]] static std::optional<std::string> GetLiveText(std::string_view name);

    /// Returns once every write that has begun has ended.
    static void WaitForWrites();
};

} // namespace tide
