#pragma once

namespace tide {

/// Names the layers and registers every scene, template and authored asset. Nothing is built until it is
/// used.
void RegisterContent();

} // namespace tide
