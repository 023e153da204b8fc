#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tide {

/// One bit for each layer.
using LayerMask = std::uint32_t;

inline constexpr int LAYER_COUNT = 32;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

constexpr LayerMask MaskOfLayer(int layer) {
    return LayerMask{1} << (layer & (LAYER_COUNT - 1));
}

constexpr bool MaskHasLayer(LayerMask mask, int layer) {
    return (mask & MaskOfLayer(layer)) != 0;
}

/// The names of the layers that nodes stand on. Layer 0 is "Default"; the game names the others at start-up.
class Layers {
public:
    static void Define(int layer, std::string name);

    /// -1 when no layer has the name.
    static int Find(std::string_view name);
    static const std::string& GetName(int layer);

    /// An unknown name is a logged error.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

} // namespace tide
