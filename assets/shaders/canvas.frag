// Colours and pictures have their alpha multiplied in.

in vec2 vUv;
#ifdef SHADED
in vec4 vColor;
#else
flat in vec4 vColor;
#endif

uniform sampler2D picture;

out vec4 fragment;

void main() {
#ifdef TEXTURED
    fragment = texture(picture, vUv) * vColor;
#else
    fragment = vColor;
#endif
}
