flat in vec4 vColor;
in vec2 vCell;

out vec4 oColor;

void main() {
#ifdef TILES
    vec2 fromMiddle = abs(fract(vCell) - 0.5);
    oColor = vColor * mix(0.12, 1.0, smoothstep(0.47, 0.485, max(fromMiddle.x, fromMiddle.y)));
#else
    oColor = vColor;
#endif
}
