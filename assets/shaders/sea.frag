#include "sunlight.glsl"
#define PASS in
#include "sea.glsl"

uniform sampler2D uShoreMap;
uniform vec3 uShoreArea; // Its corner, and its size.
uniform float uFoamReach;
uniform float uTime;
uniform float uShadowStrength;
uniform vec4 uFoamColor;
uniform vec3 uFogColor;
uniform vec3 uAbyssColor;

out vec4 oColor;

#ifdef NEAR_SHORE
// A smooth wave from -1 to 1 with a period of 1, far cheaper than a sine.
float Wave(float phase) {
    float ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// A collar that laps at the edge, and a broken line that drifts out from it and fades.
float GetFoam(float distance, vec2 place, float swell) {
    float wobble = Wave(place.x * 0.83 + place.y * 0.31 + uTime * 0.159155) +
                   Wave(place.y * 0.97 - place.x * 0.43 - uTime * 0.159155);
    distance += wobble * 0.03 - swell * 1.1;
    float collar = clamp((0.26 - distance) * 45.0, 0.0, 1.0);
    float wash = clamp((0.5 - distance + wobble * 0.02) * 45.0, 0.0, 1.0) * 0.3;

    float travel = fract(uTime * 0.238732);
    float width = (0.03 + 0.022 * wobble + swell * 0.3) * (1.0 - travel * travel);
    float line = clamp((width - abs(distance - 0.25 - travel * 0.85)) * 60.0, 0.0, 1.0) * 0.75;
    return max(max(collar, wash), line);
}
#endif

void main() {
    float shallowness = mix(vShallownessAndFog.x, vShallow.a, 0.2);
    vec3 color = mix(vDeep, vShallow.rgb, shallowness * shallowness * (2.0 - shallowness));
    float foam = 0.0;
#ifdef NEAR_SHORE
    float nearness = texture(uShoreMap, (vPlace - uShoreArea.xy) / uShoreArea.z).r;
    foam = GetFoam((1.0 - nearness) * uFoamReach, vPlace, vShadowPointAndSwell.w);
    float shadow = (1.0 - GetSunlight(vShadowPointAndSwell.xyz)) * uShadowStrength * min(nearness * 2.5, 1.0);
    color = mix(color, uFoamColor.rgb, foam) * (1.0 - shadow * vec3(0.3, 0.22, 0.14));
#endif
    color = mix(color, uFogColor, vShallownessAndFog.y);

    // Over the abyss this blends to exactly `color`; anything nearer the surface shows as a difference from it.
    float clearness = (1.0 - OPACITY) * (1.0 - foam);
    oColor = vec4(color - uAbyssColor * clearness, 1.0 - clearness);
}
