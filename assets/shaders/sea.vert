#include "view.glsl"
#define PASS out
#include "sea.glsl"

uniform float uTime;
uniform float uSparkle;
uniform vec4 uDeepColor;
uniform vec4 uShallowColor;
uniform vec4 uFoamColor;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNoise;
layout(location = 2) in vec4 aNormalAndShallowness;

void main() {
    vec3 normal = aNormalAndShallowness.xyz;
    float tilt = dot(normal.xz, normalize(uToSun.xz + vec2(0.0, -0.001))) * 3.4 + (aNoise.w - 0.5) * 0.22;
    float sheen = smoothstep(0.42, 0.75, tilt) * 0.13 * uSparkle;

    // Broad, drifting patches of lighter water keep the open sea from looking tiled.
    float patches = sin(aPosition.x * 0.21 + uTime * 0.1) * sin(aPosition.z * 0.27 - aPosition.x * 0.08 + uTime * 0.2);
    vec3 deep = mix(uDeepColor.rgb, uShallowColor.rgb, 0.13 + 0.08 * patches + 0.2 * tilt);
    vDeep = mix(deep * (1.0 + 0.1 * tilt), uFoamColor.rgb, sheen);

    vShallow = vec4(mix(uShallowColor.rgb * (1.0 + 0.14 * tilt), uFoamColor.rgb, sheen + 0.16 * max(tilt, 0.0)),
                    aNormalAndShallowness.w);
    vShallownessAndFog = vec2(aNormalAndShallowness.w, GetFog(aPosition));
#ifdef NEAR_SHORE
    vPlace = aPosition.xz;
    vShadowPointAndSwell = vec4((uShadowMatrix * vec4(aPosition, 1.0)).xyz, aPosition.y - uWaterLine);
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
