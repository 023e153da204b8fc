#include "view.glsl"

uniform mat4 uScreenToWorld;

layout(location = 0) in vec2 aCorner;

out vec3 vDirection;

void main() {
    vec4 point = uScreenToWorld * vec4(aCorner, 0.0, 1.0);
    vDirection = point.xyz / point.w - uEye;
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
