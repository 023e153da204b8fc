#include "sunlight.glsl"

uniform vec3 uAbyssColor;
uniform vec3 uEye;

flat in vec3 vShaded;
flat in vec3 vSunlit;
in vec4 vShadowPointAndDepth;
in vec3 vPosition;

// The middle of the figure that is seen clearly through whatever stands before it; with no reach, nothing is
// thinned.
uniform vec3 uClearing;
// Units from the middle, across the screen and up it, that the thinning reaches at the figure's distance: a
// little more than half the figure's width and height.
uniform vec2 uClearingReach;
// The camera's right.
uniform vec3 uClearingAcross;
// What lies lower, as the deck and a box at his feet, stays whole. Higher, what stands nearer than the
// figure's middle thins out, however near: an umbrella right over his head hides him as much as one further
// off.
uniform float uClearingFloor;

out vec4 oColor;

// Of what stands right before the figure's middle, the share of pixels left out.
const float SIEVE = 0.75;
// Of the reach, the share round the middle thinned fully; beyond it the thinning fades out.
const float CORE = 0.6;
const float ORDER[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0,
                                  13.0, 5.0);

// Whether this pixel is left out, so that the figure behind shows through: an even sieve, densest before
// the figure's middle.
bool IsSieved() {
    if (uClearingReach.x <= 0.0 || vPosition.y < uClearingFloor) {
        return false;
    }
    vec3 toFigure = uClearing - uEye;
    float figureDistance = length(toFigure);
    vec3 sight = toFigure / figureDistance;
    vec3 toPoint = vPosition - uEye;
    float along = dot(toPoint, sight);
    if (along <= 0.0 || along > figureDistance) {
        return false;
    }
    // Where it is seen from the figure's middle, at the figure's distance.
    vec3 aside = (toPoint - sight * along) * (figureDistance / along);
    float across = dot(aside, uClearingAcross);
    float up = length(aside - uClearingAcross * across);
    float reached = length(vec2(across, up) / uClearingReach);
    float thinning = SIEVE * (1.0 - smoothstep(CORE, 1.0, reached));
    ivec2 cell = ivec2(gl_FragCoord.xy) % 4;
    return (ORDER[cell.y * 4 + cell.x] + 0.5) / 16.0 < thinning;
}

void main() {
    if (IsSieved()) {
        discard;
    }
    vec3 color = mix(vShaded, vSunlit, GetSunlight(vShadowPointAndDepth.xyz));
    float depth = clamp(vShadowPointAndDepth.w, 0.0, 1.0);
    color *= 1.0 - min(depth * 3.0, 1.0) * vec3(0.75, 0.4, 0.27);
    oColor = vec4(mix(color, uAbyssColor, depth * depth), 1.0);
}
