#include "content/Content.h"

namespace tide {

void RegisterContent() {}

} // namespace tide
