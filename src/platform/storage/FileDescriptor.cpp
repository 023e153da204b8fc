/*
 * Wraps one POSIX descriptor, which the constructor opens and the destructor closes. Reads and
 * writes loop until all is done, and go on after a signal has interrupted them.
 */
#include "platform/storage/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tide {

namespace {
constexpr mode_t NEW_FILE_MODE = 0644;
constexpr std::size_t READ_CHUNK_BYTES = 16'384;
} // namespace

// O_CLOEXEC keeps the descriptor from programs that the game starts; one that inherited it would
// also keep the lock alive.
FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE)) {
    if (_descriptor < 0) {
        Fail();
    }
}

FileDescriptor::~FileDescriptor() {
    close(_descriptor);
}

std::string FileDescriptor::ReadAll() {
    std::string text;
    std::array<char, READ_CHUNK_BYTES> chunk;
    // Zero is the end of the file and ends the loop. An error gives -1, which enters the body.
    while (const ssize_t count = read(_descriptor, chunk.data(), chunk.size())) {
        if (count > 0) {
            text.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail();
        }
    }
    return text;
}

void FileDescriptor::WriteAll(std::string_view text) {
    while (!text.empty()) {
        // One call may take only a part: of 10 bytes with 4 written, the next round offers the
        // other 6.
        const ssize_t count = write(_descriptor, text.data(), text.size());
        if (count >= 0) {
            text.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail();
        }
    }
}

void FileDescriptor::Sync() {
    // EINVAL: the file system has no such thing as syncing this.
    if (fsync(_descriptor) != 0 && errno != EINVAL) {
        Fail();
    }
}

bool FileDescriptor::TryLock() {
    // A file system without locks is no reason to refuse to play.
    return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void FileDescriptor::Fail() const {
    // Copied first, since building the path's string could change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), _path.string());
}

} // namespace tide
