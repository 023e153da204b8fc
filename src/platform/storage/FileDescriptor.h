#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tide {

/// An open file or folder. Every failure throws a `std::system_error` that names it.
class FileDescriptor {
public:
    /// `flags` are those of open(2).
    FileDescriptor(std::filesystem::path path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] std::string ReadAll();
    void WriteAll(std::string_view text);
    /// Returns once the disk has what was written.
    void Sync();
    /// False if someone else holds the lock. It ends with this object or with the process.
    [[nodiscard]] bool TryLock();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace tide
