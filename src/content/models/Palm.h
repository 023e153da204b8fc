#pragma once

namespace tide {

class MeshKit;

/// How finely a palm is made; a small one in a pot needs fewer facets to show the same outline.
struct PalmDetail {
    int trunkLengths = 7;
    int barkSides = 6;
    int frondSegments = 5;
};

/// A ringed trunk that bends toward +x, with drooping fronds and coconuts, standing on the origin.
void BuildPalm(MeshKit& kit, float height = 3.6f, PalmDetail detail = {});

} // namespace tide
