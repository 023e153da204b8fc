// What the sea's vertex shader hands on, with PASS standing for `out` or `in`.

const float OPACITY = 0.55;

flat PASS vec3 vDeep;    // The facet's colour in deep water.
PASS vec3 vPlaceAndFog;
#ifdef NEAR_SHORE
flat PASS vec4 vShallow; // Its colour in the shallows, and how shallow it is as a whole.
PASS vec4 vShadowPointAndSwell;
#endif
