// The see-through shaders: unlit, GHOST and TILES. SHAPE, with GHOST, draws what shows through what hides it.
#include "view.glsl"

uniform vec4 uTint;
uniform mat4 uWorldToLocal;
uniform vec2 uTiles;
// Units toward the eye that a ghost is drawn: a shape drawn behind what hides it shows only where that stands
// farther before it. That holds up to uNearerHeight over uFoot, the lowest point of its figure, and fades out
// above, so that only his lower part is left to what stands right beside him.
uniform float uNearer;
uniform float uNearerHeight;
uniform float uFoot;
// Units that a shape's rim is drawn outside its surface, along the smoothed normals of its hull.
uniform float uSwelling;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aNormal;

flat out vec4 vColor;
out vec2 vCell;

void main() {
#if defined(SHAPE)
    // Only lightly shaded, so that its fill stays as far from its rim on every side.
    vec4 color = vec4(uTint.rgb * (0.9 + 0.1 * dot(aNormal, uToSun)), uTint.a);
#elif defined(GHOST)
    vec4 color = vec4(uTint.rgb * (0.78 + 0.3 * dot(aNormal, uToSun)), uTint.a);
#else
    vec4 color = aColor * uTint;
#endif
    vColor = vec4(color.rgb * color.a, color.a);
    vCell = ((uWorldToLocal * vec4(aPosition, 1.0)).xz + 0.5) * uTiles;
#ifdef GHOST
    // Along the line of sight, so that the ghost covers the same pixels.
    float height = aPosition.y - uFoot;
    float kept = uNearerHeight > 0.0 ? clamp(3.0 - 2.0 * height / uNearerHeight, 0.0, 1.0) : 1.0;
    vec3 position = aPosition + aNormal * uSwelling + normalize(uEye - aPosition) * (uNearer * kept);
#else
    vec3 position = aPosition;
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
}
