#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Keeps a rope taut between its holder and something thrown. The model is one unit long, along +z.
class RopeBeh final : public Component {
public:
    static constexpr const char* ASSET_NAME = "HookRope";

    /// Hangs a pooled rope on the holder.
    static void Stretch(SceneNode& rope, SceneNode& holder, SceneNode& end, float thickness = 1);
    /// Gives whatever hangs on the holder back to the object pool.
    static void ReturnAll(SceneNode& holder);

private:
    // Late, so that both ends have moved already.
    void OnLateUpdate() override { Tighten(); }
    void Tighten();

    Ref<SceneNode> _end;
    float _thickness = 1;
};

} // namespace tide
