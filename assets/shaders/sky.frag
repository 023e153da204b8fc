uniform vec3 uFogColor;
uniform vec4 uSkyColor;

in vec3 vDirection;

out vec4 oColor;

void main() {
    float haze = 1.0 - clamp(normalize(vDirection).y * 2.5, 0.0, 1.0);
    oColor = vec4(mix(uSkyColor.rgb, uFogColor, haze * haze), 1.0);
}
