/*
 * Sets up the water's renderer and finds the first enabled sea among all mesh renderers.
 */
#include "engine/render/Sea.h"

namespace tide {

Sea::Sea() : MeshRenderer({}, Material::Shared("Water", Shader::Water)) {}

const Sea* Sea::Find() {
    for (const MeshRenderer* renderer : GetEnabled()) {
        // A sea starts without a mesh, so this cheap test spares others the cast.
        if (!renderer->GetMesh() && dynamic_cast<const Sea*>(renderer)) {
            return static_cast<const Sea*>(renderer);
        }
    }
    return nullptr;
}

} // namespace tide
