/*
 * Keeps a run-local table of layer names, indexed by layer number, and turns names into numbers
 * and masks.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

struct LayerTable {
    std::array<std::string, LAYER_COUNT> names{"Default"};
};

RunLocal<LayerTable> table;

} // namespace

void Layers::Define(int layer, std::string name) {
    // Throws std::out_of_range for a layer outside 0 to 31; a negative one turns into a huge
    // index.
    table->names.at(static_cast<std::size_t>(layer)) = std::move(name);
}

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(table->names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    // Of duplicates, the lowest layer wins.
    return name.empty() || found == table->names.end() ? -1 : static_cast<int>(found - table->names.begin());
}

const std::string& Layers::GetName(int layer) {
    return table->names.at(static_cast<std::size_t>(layer));
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) {
        if (const int layer = Find(name); layer >= 0) {
            // Layers 0 and 3 give 1 | 8 = 9.
            mask |= MaskOfLayer(layer);
        } else {
            Log::Error("There is no layer named \"{}\"", name);
        }
    }
    return mask;
}

} // namespace tide
