uniform vec3 uEye;

// The middle of the figure that is seen clearly through whatever stands before it.
uniform vec3 uClearing;
// Half the figure's width and height as seen, in units at its distance, across the screen and up it; with no
// width, nothing is thinned.
uniform vec2 uClearingHalf;
// Units beyond the figure, as seen, over which the thinning fades out.
uniform float uClearingFade;
// The camera's right.
uniform vec3 uClearingAcross;
// What lies lower, as the deck and a box at his feet, stays whole. Higher, what stands nearer than the
// figure's middle thins out, however near: an umbrella right over his head hides him as much as one further
// off.
uniform float uClearingFloor;

// Of what stands before the figure, the share of pixels left out.
const float SIEVE = 0.75;
const float ORDER[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0,
                                  13.0, 5.0);

// Whether the pixel of a point is left out, so that the figure behind shows through: an even sieve over all
// of the figure as seen, his feet and what he holds out as much as his middle, fading out beyond it.
bool IsSieved(vec3 point) {
    if (uClearingHalf.x <= 0.0 || point.y < uClearingFloor) {
        return false;
    }
    vec3 toFigure = uClearing - uEye;
    float figureDistance = length(toFigure);
    vec3 sight = toFigure / figureDistance;
    vec3 toPoint = point - uEye;
    float along = dot(toPoint, sight);
    if (along <= 0.0 || along > figureDistance) {
        return false;
    }
    // Where it is seen from the figure's middle, at the figure's distance.
    vec3 aside = (toPoint - sight * along) * (figureDistance / along);
    float across = dot(aside, uClearingAcross);
    float up = length(aside - uClearingAcross * across);
    float beyond = length(max(abs(vec2(across, up)) - uClearingHalf, 0.0));
    float thinning = SIEVE * (1.0 - smoothstep(0.0, uClearingFade, beyond));
    ivec2 cell = ivec2(gl_FragCoord.xy) % 4;
    return (ORDER[cell.y * 4 + cell.x] + 0.5) / 16.0 < thinning;
}
