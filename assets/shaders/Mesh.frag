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

float sunshine() {
    float reach = uSunColor.w;
    vec3 across = vec3(reach, reach * 0.6, 0.0);
    float sum = texture(uShadowMap, vShadow + across) + texture(uShadowMap, vShadow - across);
#ifdef FINE
    vec3 along = vec3(-across.y, across.x, 0.0);
    sum = (sum + texture(uShadowMap, vShadow + along) + texture(uShadowMap, vShadow - along)) * 0.5;
#endif
    vec3 fromMiddle = abs(vShadow - 0.5);
    float outside = clamp(max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) * 14.0 - 5.9, 0.0, 1.0);
    return max(sum * 0.5, outside);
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
