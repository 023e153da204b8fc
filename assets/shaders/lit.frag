#include "sunlight.glsl"
#include "clearing.glsl"

uniform vec3 uAbyssColor;

flat in vec3 vShaded;
flat in vec3 vSunlit;
in vec4 vShadowPointAndDepth;
in vec3 vPosition;

out vec4 oColor;

void main() {
    if (IsSieved(vPosition)) {
        discard;
    }
    vec3 color = mix(vShaded, vSunlit, GetSunlight(vShadowPointAndDepth.xyz));
    float depth = clamp(vShadowPointAndDepth.w, 0.0, 1.0);
    color *= 1.0 - min(depth * 3.0, 1.0) * vec3(0.75, 0.4, 0.27);
    oColor = vec4(mix(color, uAbyssColor, depth * depth), 1.0);
}
