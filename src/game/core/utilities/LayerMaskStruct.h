#pragma once

#include "engine/scene/Layers.h"

namespace tide {

/// The layers that the game's nodes stand on, by index.
struct LayerMaskStruct {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Debris = 8;
    static constexpr int Floor = 9;
    static constexpr int Player = 10;
    static constexpr int Player_FOV = 11;
    static constexpr int Construction = 12;
    static constexpr int Enemy = 13;
    static constexpr int Enemy_near = 14;
    static constexpr int Info = 15;
    static constexpr int Board = 16;
    static constexpr int Fence = 17;
    static constexpr int PlayerRadar_near = 18;
    static constexpr int Equipment = 19;
    static constexpr int Hook = 20;
    static constexpr int EnemyRadar = 21;
    static constexpr int Preview = 22;      ///< Figures that only a window's own camera sees.
    static constexpr int Player_Reach = 23; ///< As far as the hook flies.
    static constexpr int Pick = 24;         ///< A piece as drawn, by which a finger picks it while building.

    /// Tells the engine their names.
    static void DefineLayers();

    /// -1 when no layer has the name.
    static int GetIndex(std::string_view name) { return Layers::Find(name); }

    static constexpr LayerMask GetMask(int layerIdx) { return MaskOfLayer(layerIdx); }
    static LayerMask GetMask(std::string_view layerName) { return GetMask(GetIndex(layerName)); }
};

} // namespace tide
