/*
 * Loads a save through the caller's reader and falls back on the backup when the save is missing
 * or refused. `FindProblem` turns each failure into a text, so `Load` can choose the next step
 * without handling exceptions itself. `Write` leaves the order of the file steps to `ReplaceFile`.
 */
#include "platform/storage/SaveFile.h"

#include "engine/base/Log.h"
#include "platform/storage/Files.h"

#include <optional>

namespace tide {

namespace fs = std::filesystem;

namespace {

/// A file that cannot even be looked at is not missing.
bool IsMissing(const fs::path& file) {
    std::error_code ignored;
    // A failed look, such as one without permission, gives another type than not_found, and so
    // does a link that leads nowhere.
    return fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
}

/// What is wrong with the file, or nothing once `read` has taken it.
std::optional<std::string> FindProblem(const fs::path& file, const SaveFile::Reader& read) {
    try {
        const std::string text = ReadFile(file);
        if (text.empty()) {
            return "it is empty";
        }
        read(text);
        return std::nullopt;
    } catch (const std::system_error& failure) {
        // The bare message, since the caller puts the path before it. This handler must precede
        // the next, which would catch a system_error too.
        return failure.code().message();
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace

SaveFile::SaveFile(fs::path file) : _file(std::move(file)), _backup(_file.string() + ".bak") {}

SaveFile::Outcome SaveFile::Load(const Reader& read) const {
    // A backup without a save is still progress, so both must be missing.
    if (IsMissing(_file) && IsMissing(_backup)) {
        return Outcome::NeverSaved;
    }
    if (const auto problem = FindProblem(_file, read)) {
        // The reason goes to the log alone: the messages below are for the player.
        Log::Warning("{}: {}", _file.string(), *problem);
        FallBackOnBackup(read, fmt::format("The saved game {} cannot be read.", _file.string()));
        return Outcome::LoadedBackup;
    }
    return Outcome::Loaded;
}

void SaveFile::FallBackOnBackup(const Reader& read, const std::string& problem) const {
    // The backup is tried before anything is renamed, so if it fails too, both files are
    // untouched. `read` may thus be called twice in one `Load`.
    if (const auto backupProblem = FindProblem(_backup, read)) {
        Log::Warning("{}: {}", _backup.string(), *backupProblem);
        throw std::runtime_error(fmt::format("{} Nor can its backup {}. Nothing was changed. Put a good copy "
                                             "in its place, or move both files away to start a new game.",
                                             problem, _backup.filename().string()));
    }
    try {
        // The bad save must leave its place: the next `Write` would otherwise make it the backup,
        // over the only good copy.
        const std::string kept =
            IsMissing(_file) ? "" : " It is kept as " + SetFileAside(_file).string() + ".";
        Log::Warning("{}{} Its backup was loaded.", problem, kept);
    } catch (const std::system_error& failure) {
        throw std::runtime_error(
            fmt::format("{} Nor can it be set aside ({}). Move it away to play on from its backup.", problem,
                        failure.code().message()));
    }
}

void SaveFile::Write(std::string_view text) const {
    ReplaceFile(_file, text, _backup);
}

} // namespace tide
