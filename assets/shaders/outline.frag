#include "clearing.glsl"

uniform vec4 uColor;

in vec3 vPosition;

out vec4 oColor;

void main() {
    if (IsSieved(vPosition)) {
        discard;
    }
    oColor = vec4(uColor.rgb, 1.0);
}
