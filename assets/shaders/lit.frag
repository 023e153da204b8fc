#include "sunlight.glsl"

uniform vec3 uAbyssColor;

flat in vec3 vShaded;
flat in vec3 vSunlit;
in vec4 vShadowPointAndDepth;

out vec4 oColor;

void main() {
    vec3 color = mix(vShaded, vSunlit, GetSunlight(vShadowPointAndDepth.xyz));
    oColor = vec4(mix(color, uAbyssColor, clamp(vShadowPointAndDepth.w, 0.0, 1.0)), 1.0);
}
