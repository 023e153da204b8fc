/*
 * Gives the engine a name for the layer indices of the header, which the lookups by name in
 * `GetIndex` and `GetMask` search for.
 */
#include "game/core/utilities/LayerMaskStruct.h"

namespace tide {

void LayerMaskStruct::DefineLayers() {
    // Each string is spelt as its constant. `Default` has no line here, and a layer added to the
    // header needs one for its name to be registered.
    Layers::Define(UI, "UI");
    Layers::Define(Debris, "Debris");
    Layers::Define(Floor, "Floor");
    Layers::Define(Player, "Player");
    Layers::Define(Player_FOV, "Player_FOV");
    Layers::Define(Construction, "Construction");
    Layers::Define(Enemy, "Enemy");
    Layers::Define(Enemy_near, "Enemy_near");
    Layers::Define(Info, "Info");
    Layers::Define(Board, "Board");
    Layers::Define(Fence, "Fence");
    Layers::Define(PlayerRadar_near, "PlayerRadar_near");
    Layers::Define(Equipment, "Equipment");
    Layers::Define(Hook, "Hook");
    Layers::Define(EnemyRadar, "EnemyRadar");
    Layers::Define(Preview, "Preview");
    Layers::Define(Player_Reach, "Player_Reach");
    Layers::Define(Pick, "Pick");
}

} // namespace tide
