uniform sampler2DShadow uShadowMap;

// 0 in shadow and 1 in the sun, for a point in the shadow map's texture space.
float GetSunlight(vec3 point) {
    float light = texture(uShadowMap, point);
    vec2 fromMiddle = abs(point.xy - 0.5);
    return max(light, step(0.499, max(fromMiddle.x, fromMiddle.y)));
}
