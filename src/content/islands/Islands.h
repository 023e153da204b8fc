#pragma once

namespace tide {

class Scene;

// The story's islands, in its order.

void BuildShellBeach(Scene& scene);
void BuildWreckCove(Scene& scene);
void BuildGullRock(Scene& scene);
void BuildGullCave(Scene& scene);
void BuildCinderKey(Scene& scene);
void BuildLastLight(Scene& scene);

// Those that drift into view and out again.

void BuildPalmCay(Scene& scene);
void BuildGreySkerry(Scene& scene);
void BuildAshShoal(Scene& scene);

/// The scene of every island, under the name that its design model gives, and the list of what is found
/// there.
void RegisterIslands();

} // namespace tide
