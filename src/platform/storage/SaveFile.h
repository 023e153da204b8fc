#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tide {

/// A save and its backup, which is the save before it. Neither a crash, a full disk nor a damaged file makes
/// it overwrite or delete anything that could still be the player's progress.
class SaveFile {
public:
    enum class Outcome { NeverSaved, Loaded, LoadedBackup };

    /// Takes a text, or throws to say why it is not a save.
    using Reader = std::function<void(std::string_view text)>;

    explicit SaveFile(std::filesystem::path file);

    /// Offers the save to `read`, then the backup. If only the backup is good, the save is set aside with a
    /// warning. If neither is, both stay as they are, and what it throws tells the player what to do.
    [[nodiscard]] Outcome Load(const Reader& read) const;

    /// Throws `std::system_error` and leaves the old save whole if it cannot. Safe on any one thread at a
    /// time.
    void Write(std::string_view text) const;

private:
    void FallBackOnBackup(const Reader& read, const std::string& problem) const;

    std::filesystem::path _file;
    std::filesystem::path _backup;
};

} // namespace tide
