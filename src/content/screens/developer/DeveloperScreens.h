#pragma once

namespace tide {

class Scene;
struct Gui;

void AddDeveloperWindow(const Gui& gui);
/// The debug console, the frame-rate display and the advertising client's screen.
void AddDiagnostics(Scene& scene, const Gui& gui);

} // namespace tide
