uniform sampler2DShadow uShadowMap;

// 0 in shadow and 1 in the sun, for a point in the shadow map's texture space.
float GetSunlight(vec3 point) {
#ifdef SOFT_SHADOWS
    const vec3 spread = vec3(0.0004, 0.0003, 0.0);
    float light = 0.5 * (texture(uShadowMap, point + spread) + texture(uShadowMap, point - spread));
#else
    float light = texture(uShadowMap, point);
#endif
    vec2 fromMiddle = abs(point.xy - 0.5);
    return max(light, step(0.499, max(fromMiddle.x, fromMiddle.y)));
}
