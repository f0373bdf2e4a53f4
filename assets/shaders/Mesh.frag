// Kept as cheap as can be: without a graphics card, this is where a frame's time goes.

in vec4 vColor;
out vec4 oColor;

uniform vec2 uBlend; // x: 1 when opaque; y: 0 when additive

#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if defined(LIT) || defined(UNLIT)
in vec2 vFog;
#endif
#ifdef LIT
in vec3 vSun;
#endif

#ifdef SHADOWED
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;

float tap(float x, float y) {
    return texture(uShadowMap, vShadow + vec3(x, y, 0.0) * uSunColor.w);
}

float pair(float x, float y) {
    return tap(x, y) + tap(-x, -y);
}

float sunshine() {
#ifdef FINE
    float mean = (pair(1.7, 0.45) + pair(-0.45, 1.7) + pair(0.95, -0.9) + pair(0.55, 0.6)) / 8.0;
#else
    float mean = (tap(0.0, 1.15) + tap(1.0, -0.58) + tap(-1.0, -0.58)) / 3.0;
#endif
    vec3 fromMiddle = abs(vShadow - 0.5);
    float outside = clamp(max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) * 14.0 - 5.9, 0.0, 1.0);
    return max(mean, outside);
}
#else
float sunshine() {
    return 1.0;
}
#endif

void main() {
    vec4 color = vColor;
#ifdef LIT
    color.rgb += vSun * sunshine();
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color *= vec4(texel.rgb / max(texel.a, 0.001), texel.a);
#endif
#if defined(LIT) || defined(UNLIT)
    color.rgb = mix(color.rgb, uFog.rgb * uBlend.y, fogAmount(vFog));
#endif
    float alpha = max(color.a, uBlend.x);
    oColor = vec4(min(color.rgb, 1.0) * alpha, alpha * uBlend.y);
}
