uniform sampler2D uPicture;
uniform vec2 uPixel;

out vec4 oColor;

void main() {
    oColor = texture(uPicture, gl_FragCoord.xy * uPixel);
}
