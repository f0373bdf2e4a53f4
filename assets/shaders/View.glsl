// Put before every shader, after the defines of its variant. All of them write colours multiplied by their alpha.

precision highp float;

const int LampCount = 4;

layout(std140) uniform View {
    mat4 uWorldToClip;
    mat4 uWorldToShadow;
    vec4 uEye;           // w: the time in seconds
    vec4 uToSun;         // w: a shadow texel in metres
    vec4 uSunColor;      // w: the reach of the shadow filter, as a part of the map
    vec4 uSkyAmbient;    // w: the view's width over its height
    vec4 uGroundAmbient; // w: 1 / the far clip
    vec4 uFog;           // w: the density
    vec4 uLampPlaces[LampCount]; // w: 1 / the range squared
    vec4 uLampColors[LampCount]; // w: 1 for a lamp that is lit; the lit ones come first
};

// Both grow evenly with depth, so that a large triangle is fogged as well as a small one.
vec2 fogMeasures(float depth) {
    return vec2(depth * uFog.w * 0.53, depth * uGroundAmbient.w * 2.5 - 1.45);
}

float fogAmount(vec2 measures) {
    float t = clamp(max(measures.x, measures.y), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
