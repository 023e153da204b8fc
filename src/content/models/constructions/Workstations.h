#pragma once

namespace tide {

class MeshKit;

void BuildGrill(MeshKit& kit);
void BuildGalleyStove(MeshKit& kit);
void BuildStill(MeshKit& kit);
void BuildSmelter(MeshKit& kit);
void BuildBlastFurnace(MeshKit& kit);

/// Where the soil of each garden lies.
inline constexpr float GARDEN_SOIL_HEIGHT = 0.4f;
inline constexpr float RAISED_GARDEN_SOIL_HEIGHT = 0.8f;

void BuildGarden(MeshKit& kit);
void BuildRaisedGarden(MeshKit& kit);

// What grows in them.
void BuildPotatoPlant(MeshKit& kit);
void BuildTomatoPlant(MeshKit& kit);
void BuildAloePlant(MeshKit& kit);

// Two cells wide.
void BuildWorkbench(MeshKit& kit);
void BuildSturdyWorkbench(MeshKit& kit);
void BuildMasterWorkbench(MeshKit& kit);

void BuildResearchTable(MeshKit& kit);
void BuildChartTable(MeshKit& kit);

} // namespace tide
