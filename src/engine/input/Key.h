#pragma once

#include <optional>
#include <string_view>

namespace tide {

/// A key by its place on the keyboard, so that WASD lies under the same fingers with every layout.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Enter, Escape, Backspace, Tab, Minus, LeftShift,
    // clang-format on
};

inline constexpr int KEY_COUNT = static_cast<int>(Key::LeftShift) + 1;

/// Reads a name such as "w", "7" or "upArrow", with or without the "key:" that starts a binding's path.
std::optional<Key> ParseKey(std::string_view name);

} // namespace tide
