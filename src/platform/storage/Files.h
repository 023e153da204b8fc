#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files, read and written with every step checked. Failures throw `std::system_error`, naming the file.

namespace tide {

std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file so that a crash or a full disk leaves either the old content or the new, never a mix.
/// If `backup` is given, the old content goes there.
void ReplaceFile(const std::filesystem::path& file, std::string_view text,
                 const std::filesystem::path& backup = {});

/// Renames the file to the first free "<name>.unreadable-<number>" beside it, and returns that path.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

} // namespace tide
