layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uPose; // Straight to clip space.
uniform vec2 uBlend;

out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = uPose * vec4(aPosition, 1.0);
    vUv = aUv;
    vec4 color = clamp(aColor, 0.0, 1.0);
#ifndef OVERLAY
    color.rgb = mix(color.rgb, uFog.rgb * uBlend.y, fogAmount(fogMeasures(gl_Position.w)));
#endif
    float alpha = max(color.a, uBlend.x);
    vColor = vec4(color.rgb * alpha, alpha * uBlend.y);
}
