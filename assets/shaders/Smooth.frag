// Softens the steps of edges: the quick stand-in for multisampling. Every texel that is read costs, so it reads five.

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uTexture;
uniform vec4 uSurface; // xy: the size of a pixel

vec3 colorAt(vec2 offset) {
    return texture(uTexture, vUv + offset * uSurface.xy).rgb;
}

float contrast(vec3 from, vec3 to) {
    return to.r + to.g - from.r - from.g;
}

void main() {
    vec3 here = colorAt(vec2(0.0));
    vec3 left = colorAt(vec2(-1.0, 0.0)), right = colorAt(vec2(1.0, 0.0));
    vec3 below = colorAt(vec2(0.0, -1.0)), above = colorAt(vec2(0.0, 1.0));
    vec2 slope = abs(vec2(contrast(left, right), contrast(below, above)));
    // Only the corner of a step has a slope both ways; there the pixel takes after its neighbours.
    float corner = clamp(min(slope.x, slope.y) * 2.0 / (max(slope.x, slope.y) + 0.03), 0.0, 1.0);
    oColor = vec4(mix(here, (left + right + below + above) * 0.25, 0.22 + corner * 0.5), 1.0);
}
