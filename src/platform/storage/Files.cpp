#include "platform/storage/Files.h"

#include "platform/storage/FileDescriptor.h"

#include <fcntl.h>

namespace tide {

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

void WriteToDisk(const fs::path& file, std::string_view text) {
    try {
        FileDescriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
        output.WriteAll(text);
        output.Sync();
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(file, ignored);
        throw;
    }
}

/// A second link leaves the file in place, so there is no moment without it. Where there are no links, it is
/// moved, and for an instant only the backup exists.
void KeepAsBackup(const fs::path& file, const fs::path& backup) {
    const fs::path link = WithSuffix(backup, ".tmp");
    fs::remove(link);
    std::error_code noLinks;
    fs::create_hard_link(file, link, noLinks);
    fs::rename(noLinks ? file : link, backup);
}

} // namespace

std::string ReadFile(const fs::path& file) {
    return FileDescriptor(file, O_RDONLY).ReadAll();
}

void ReplaceFile(const fs::path& file, std::string_view text, const fs::path& backup) {
    const fs::path temporary = WithSuffix(file, ".tmp");
    WriteToDisk(temporary, text);
    if (!backup.empty() && fs::exists(file)) {
        KeepAsBackup(file, backup);
    }
    fs::rename(temporary, file);
    FileDescriptor(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

fs::path SetFileAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path place = WithSuffix(file, ".unreadable-" + std::to_string(number));
        if (!fs::exists(fs::symlink_status(place))) {
            fs::rename(file, place);
            return place;
        }
    }
}

} // namespace tide
