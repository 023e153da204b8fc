uniform sampler2D uPicture;
uniform vec2 uPixel;

out vec4 oColor;

vec3 GetColor(vec2 offset) {
    return texture(uPicture, (gl_FragCoord.xy + offset) * uPixel).rgb;
}

void main() {
    vec3 here = GetColor(vec2(0.0));
    vec3 left = GetColor(vec2(-1.0, 0.0));
    vec3 right = GetColor(vec2(1.0, 0.0));
    vec3 below = GetColor(vec2(0.0, -1.0));
    vec3 above = GetColor(vec2(0.0, 1.0));

    // An edge runs the way in which the colour changes least. Along a straight one nothing is blurred.
    float acrossX = dot(abs(left - here) + abs(right - here), vec3(1.0));
    float acrossY = dot(abs(below - here) + abs(above - here), vec3(1.0));
    bool isLevel = acrossY > acrossX;
    vec2 along = isLevel ? vec2(2.0, 0.0) : vec2(0.0, 2.0);
    vec3 near = isLevel ? left + right : below + above;
    vec3 far = GetColor(along) + GetColor(-along);
    oColor = vec4(here * 0.36 + near * 0.2 + far * 0.12, 1.0);
}
