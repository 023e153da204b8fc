#pragma once

namespace tide {

class Scene;

void BuildShellBeach(Scene& scene);

/// The scene of every island, under the name that its design model gives.
void RegisterIslands();

} // namespace tide
