// Blurs along edges, and not across them: the quick stand-in for multisampling.

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uTexture;
uniform vec4 uSurface; // xy: the size of a pixel

float brightness(float x, float y) {
    return dot(texture(uTexture, vUv + vec2(x, y) * uSurface.xy).rgb, vec3(0.45, 0.45, 0.1));
}

void main() {
    float rising = brightness(0.5, 0.5) - brightness(-0.5, -0.5);
    float falling = brightness(0.5, -0.5) - brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    // Long for an edge that is nearly level or upright, whose steps are long; nothing where there is no edge.
    vec2 size = abs(along);
    vec2 reach = clamp(along * 0.35 / (min(size.x, size.y) + 0.012 + 0.2 * max(size.x, size.y)), -1.3, 1.3);
    reach *= uSurface.xy;
    oColor = (texture(uTexture, vUv + reach) + texture(uTexture, vUv - reach)) * 0.5;
}
