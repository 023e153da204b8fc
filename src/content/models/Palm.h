#pragma once

namespace tide {

class MeshKit;

/// A ringed trunk that bends toward +x, with drooping fronds and coconuts, standing on the origin.
void BuildPalm(MeshKit& kit, float height = 3.6f);

} // namespace tide
