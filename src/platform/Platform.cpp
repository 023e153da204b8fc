#include "platform/Platform.h"

#include "engine/base/RunLocal.h"
#include "engine/text/FormatText.h"
#include "platform/Localization.h"
#include "platform/console/LogHistory.h"
#include "platform/storage/FileDescriptor.h"

#include <fmt/core.h>

#include <optional>

#include <fcntl.h>

#include <malloc.h>

namespace tide {

namespace {

struct Device {
    PlatformOptions options;
    std::optional<FileDescriptor> lockedFolder;
};

RunLocal<Device> device;

/// The settings of a folder that another instance holds can still be read, so the refusal speaks the language
/// the player chose there.
[[noreturn]] void Refuse(const std::string& reason, std::string_view term, const std::string& folder,
                         const std::string& cause = {}) {
    const std::string text = Localization::GetTranslation(term);
    const std::string ok = Localization::GetTranslation("Assets/POPUP_OK");
    throw StartRefused(reason,
                       text.empty() ? fmt::format("Tidewrack cannot go on: {}.", reason)
                                    : FormatText(text, folder, cause),
                       ok.empty() ? "OK" : ok);
}

void ClaimFolder(const std::filesystem::path& folder) {
    try {
        std::filesystem::create_directories(folder);
        device->lockedFolder.emplace(folder, O_RDONLY | O_DIRECTORY);
    } catch (const std::system_error& failure) {
        const std::string cause = failure.code().message();
        Refuse(fmt::format("cannot use the data folder {}: {}", folder.string(), cause),
               "Msg/DATA_FOLDER_UNUSABLE", folder.string(), cause);
    }
    if (!device->lockedFolder->TryLock()) {
        device->lockedFolder.reset();
        Refuse(fmt::format("the game is already running on {}", folder.string()), "Msg/DATA_FOLDER_IN_USE",
               folder.string());
    }
}

/// Left to itself, the allocator learns from the first large picture to keep such blocks for ever.
void HandBackLargeBlocks() {
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 2 * MEGABYTE);
#endif
}

} // namespace

void Platform::SetUp(PlatformOptions options) {
    HandBackLargeBlocks();
    device->options = std::move(options);
    if (!GetDataFolder().empty()) {
        ClaimFolder(GetDataFolder());
    }
    LogHistory::Get(); // The console shows the start-up too.
}

const PlatformOptions& Platform::GetOptions() {
    return device->options;
}

} // namespace tide
