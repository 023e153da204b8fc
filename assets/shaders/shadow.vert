uniform mat4 uProjection;

layout(location = 0) in vec3 aPosition;

void main() {
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
