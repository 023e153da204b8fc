#include "content/Content.h"

#include "content/sounds/Sounds.h"

namespace tide {

void RegisterContent() {
    RegisterSounds();
}

} // namespace tide
