#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tide {

/// The hashed name of an animator's parameter or state. Names convert by themselves.
///
///     constexpr AnimatorKey MOVE_SPEED{"MoveSpeed"};
class AnimatorKey {
public:
    constexpr AnimatorKey() = default;
    constexpr AnimatorKey(std::string_view name) {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * FNV_PRIME;
        }
    }
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    bool operator==(const AnimatorKey&) const = default;

private:
    static constexpr std::uint32_t FNV_BASIS = 2166136261;
    static constexpr std::uint32_t FNV_PRIME = 16777619;

    std::uint32_t _hash = FNV_BASIS;
};

} // namespace tide
