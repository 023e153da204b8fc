// One camera's outlook on one frame. Light and grading are worked out for each face, not for each pixel.

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunlight;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform mat4 uShadowMatrix;
uniform mat4 uGrading;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uAbyssColor;
uniform float uWaterLine;

vec3 Grade(vec3 color) {
    return (uGrading * vec4(color, 1.0)).rgb;
}

float GetFog(vec3 position) {
    return clamp((distance(position, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
}
