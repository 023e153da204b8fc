flat in vec4 vColor;
flat in int vShape;
in vec2 vPoint;

out vec4 oColor;

// As in ParticleShape.
const int PUFF = 0, DROP = 1, CHIP = 2, STAR = 3, STREAK = 4;

float GetCover() {
    vec2 point = abs(vPoint);
    float radius = length(point);
    if (vShape == PUFF) return (1.0 - radius) * 1.6;
    if (vShape == DROP) return (1.0 - radius) * 6.0;
    if (vShape == CHIP) return (1.0 - max(point.x, point.y)) * 8.0;
    if (vShape == STAR) return (1.0 - sqrt(point.x) - sqrt(point.y)) * 8.0 + 1.0 - radius;
    if (vShape == STREAK) return (1.0 - point.x) * (1.0 - point.y) * 2.5;
    return 1.3 - abs(radius - 0.86) * 10.0;
}

void main() {
    oColor = vColor * clamp(GetCover(), 0.0, 1.0);
}
