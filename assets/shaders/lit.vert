#include "view.glsl"

uniform vec4 uTint;
uniform float uGrayscale;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aNormalAndGlow;

flat out vec3 vShaded;
flat out vec3 vSunlit;
out vec4 vShadowPointAndDepth;
out vec3 vPosition;

const float VISIBLE_DEPTH = 2.6; // Units of water that hide what is under them.

void main() {
    vec3 normal = aNormalAndGlow.xyz;
    vec3 color = mix(aColor.rgb, vec3(dot(aColor.rgb, vec3(0.3, 0.59, 0.11))), uGrayscale) * uTint.rgb;

    // The sky lights from above, and a little from the viewer's side so that walls in shade keep their form.
    vec3 sky = uAmbient * (0.84 + 0.16 * normal.y + 0.08 * normal.x * uToSun.x - 0.06 * normal.z);
    vec3 sun = uSunlight * max(dot(normal, uToSun), 0.0);
    vec3 shaded = mix(Grade(color * (sky + sun * (1.0 - 0.9 * uShadowStrength))), color, aNormalAndGlow.w);
    vec3 sunlit = mix(Grade(color * (sky + sun)), color, aNormalAndGlow.w);

    float fog = GetFog(aPosition);
    vShaded = mix(shaded, uFogColor, fog);
    vSunlit = mix(sunlit, uFogColor, fog);
    vShadowPointAndDepth = vec4((uShadowMatrix * vec4(aPosition, 1.0)).xyz, (uWaterLine - aPosition.y) / VISIBLE_DEPTH);
    vPosition = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
