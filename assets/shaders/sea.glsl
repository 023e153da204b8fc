// What the sea's vertex shader hands on, with PASS standing for `out` or `in`.

const float OPACITY = 0.55;

flat PASS vec3 vDeep;    // The facet's colour in deep water.
flat PASS vec4 vShallow; // Its colour in the shallows, and how shallow its last corner is.
PASS vec2 vShallownessAndFog;
#ifdef NEAR_SHORE
PASS vec2 vPlace;
PASS vec4 vShadowPointAndSwell;
#endif
