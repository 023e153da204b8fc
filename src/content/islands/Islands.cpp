#include "content/islands/Islands.h"

#include "engine/scene/Scenes.h"

namespace tide {

void RegisterIslands() {
    Scenes::Register("IslandShellBeach", BuildShellBeach);
}

} // namespace tide
