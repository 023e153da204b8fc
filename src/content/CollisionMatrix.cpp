#include "content/CollisionMatrix.h"

#include "engine/physics/Physics.h"
#include "game/core/utilities/LayerMaskStruct.h"

namespace tide {

namespace {

using Layer = LayerMaskStruct;

void LetMeet(int layer, std::initializer_list<int> others) {
    for (const int other : others) {
        Physics::SetLayersCollide(layer, other, true);
    }
}

} // namespace

void DefineCollisionMatrix() {
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        Physics::SetCollisionMask(layer, 0);
    }

    // What stands in a character's way. Sharks pass under the raft.
    LetMeet(Layer::Player, {Layer::Default, Layer::Floor, Layer::Construction, Layer::Fence, Layer::Enemy});
    LetMeet(Layer::Enemy, {Layer::Default, Layer::Fence, Layer::Enemy});

    // What senses the hero, and what senses enemies.
    LetMeet(Layer::Player, {Layer::Info, Layer::EnemyRadar, Layer::Enemy_near});
    LetMeet(Layer::PlayerRadar_near, {Layer::Enemy, Layer::Enemy_near});

    // What senses floating loot. Any other contact would recall the hook.
    LetMeet(Layer::Debris, {Layer::Hook, Layer::Player_FOV, Layer::Player_Reach});
}

} // namespace tide
