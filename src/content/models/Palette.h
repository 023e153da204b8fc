/*
 * Names the colours that models and particle effects share, as compile-time constants that can
 * serve as default arguments. Changing one recolours whatever uses it: `FOAM`, for example, tints
 * the splashes and the rain alike.
 */
#pragma once

#include "engine/base/Color.h"

/// The colours of the world. Models keep to these and their shades, so that they look like one family.
namespace tide::palette {

inline constexpr Color SEA_DEEP = Color::Hex(0x0E6BA8);
inline constexpr Color SEA_SHALLOW = Color::Hex(0x2EC4C6);
inline constexpr Color FOAM = Color::Hex(0xF2FBFA);
inline constexpr Color SAND = Color::Hex(0xF4E3B8);
inline constexpr Color SAND_WET = Color::Hex(0xD9BE8A);
inline constexpr Color SOIL = Color::Hex(0x5A3D2B);

// `Log` sets `WOOD_LIGHT` ends against `WOOD_DARK` bark by default, so the two need to stay well
// apart in brightness.
inline constexpr Color WOOD = Color::Hex(0xB9814A);
inline constexpr Color WOOD_LIGHT = Color::Hex(0xD9A866);
inline constexpr Color WOOD_DARK = Color::Hex(0x6B4226);
inline constexpr Color DRIFTWOOD = Color::Hex(0xA8957C);
inline constexpr Color ROPE = Color::Hex(0xE8D29A);
inline constexpr Color CLOTH = Color::Hex(0xF3EBDA);

inline constexpr Color LEAF = Color::Hex(0x5DAA4B);
inline constexpr Color LEAF_LIGHT = Color::Hex(0x8CC751);
inline constexpr Color LEAF_DARK = Color::Hex(0x357D45);

inline constexpr Color STONE = Color::Hex(0x9A9CA0);
inline constexpr Color STONE_DARK = Color::Hex(0x62666F);
inline constexpr Color IRON = Color::Hex(0x56616B);
inline constexpr Color STEEL = Color::Hex(0xB9C5CC);
inline constexpr Color RUST = Color::Hex(0xA8552F);
inline constexpr Color COPPER = Color::Hex(0xD08045);
inline constexpr Color GOLD = Color::Hex(0xF6C445);
inline constexpr Color COAL = Color::Hex(0x2B2B31);
inline constexpr Color GLASS = Color::Hex(0xA9E4E0);

inline constexpr Color SKIN = Color::Hex(0xE9B088);
// The `Flames` effect starts from a yellow of its own and ends in `CORAL`, so a change here does
// not reach it.
inline constexpr Color FLAME = Color::Hex(0xFFA32E);
inline constexpr Color CORAL = Color::Hex(0xF26B4E);
inline constexpr Color TEAL = Color::Hex(0x12545E);
inline constexpr Color INK = Color::Hex(0x33241A);

} // namespace tide::palette
