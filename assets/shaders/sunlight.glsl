uniform sampler2DShadow uShadowMap;

// 0 in shadow and 1 in the sun, for a point in the shadow map's texture space. The map's outermost texels
// are kept in the sun, and stand for all that lies beyond it.
float GetSunlight(vec3 point) {
    return texture(uShadowMap, point);
}
