#include "view.glsl"

uniform float uWidth;

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aNormal;

out vec3 vPosition;

// Drawn a little toward the eye, so that the ground does not swallow the line under the model.
void main() {
    vec3 position = aPosition + aNormal * uWidth + normalize(uEye - aPosition) * uWidth;
    vPosition = position;
    gl_Position = uViewProjection * vec4(position, 1.0);
}
