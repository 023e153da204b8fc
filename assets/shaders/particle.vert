#include "view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aCornerAndShape;

flat out vec4 vColor;
flat out int vShape;
out vec2 vPoint;

void main() {
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vShape = int(aCornerAndShape.z);
    vPoint = aCornerAndShape.xy;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
