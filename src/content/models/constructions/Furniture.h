#pragma once

namespace tide {

class MeshKit;

/// Stands on the -x edge of its cell.
void BuildRailing(MeshKit& kit);
void BuildLantern(MeshKit& kit);
void BuildPottedPalm(MeshKit& kit);

void BuildBox(MeshKit& kit);
void BuildChest(MeshKit& kit);
void BuildSeaChest(MeshKit& kit);

/// A laden boat on the water line, two cells long in z.
void BuildSkiff(MeshKit& kit);

void BuildRainCatcher(MeshKit& kit);
void BuildRainButt(MeshKit& kit);

} // namespace tide
