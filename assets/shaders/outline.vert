#include "view.glsl"

uniform float uWidth;

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aNormal;

// Units. Set back like this, the line runs round the whole model and not round each of its parts.
const float SETBACK = 0.1;

void main() {
    vec3 position = aPosition + aNormal * uWidth + normalize(aPosition - uEye) * SETBACK;
    gl_Position = uViewProjection * vec4(position, 1.0);
}
