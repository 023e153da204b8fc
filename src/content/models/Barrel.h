#pragma once

namespace tide {

class MeshKit;

/// Staves, hoops and a sunken lid; one unit high, standing on the origin.
void BuildBarrel(MeshKit& kit);

} // namespace tide
