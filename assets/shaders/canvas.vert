layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 toClipSpace;

out vec2 vUv;
// Most shapes are of one colour, which the rasteriser then need not spread over them.
#ifdef SHADED
out vec4 vColor;
#else
flat out vec4 vColor;
#endif

void main() {
    vUv = uv;
    vColor = color;
    gl_Position = toClipSpace * vec4(position, 1.0);
}
