#include "platform/Platform.h"

#include "engine/base/RunLocal.h"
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

void ClaimFolder(const std::filesystem::path& folder) {
    try {
        std::filesystem::create_directories(folder);
        device->lockedFolder.emplace(folder, O_RDONLY | O_DIRECTORY);
    } catch (const std::system_error& failure) {
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder.string(), failure.code().message()));
    }
    if (!device->lockedFolder->TryLock()) {
        throw std::runtime_error(fmt::format("the game is already running on {}", folder.string()));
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
    if (!options.dataFolder.empty()) {
        ClaimFolder(options.dataFolder);
    }
    device->options = std::move(options);
    LogHistory::Get(); // The console shows the start-up too.
}

const PlatformOptions& Platform::GetOptions() {
    return device->options;
}

} // namespace tide
