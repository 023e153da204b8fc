#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tide {

/// The MD5 digest of a text as four little-endian words. For seeds only: it is no protection.
[[nodiscard]] std::array<std::uint32_t, 4> Md5(std::string_view text);

} // namespace tide
