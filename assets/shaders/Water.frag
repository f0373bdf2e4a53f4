in vec4 vColor;
in vec2 vFog;
in vec3 vSun;
in vec4 vWaves;
in vec4 vWater;
out vec4 oColor;

const vec3 Foam = vec3(0.957, 1.0, 0.992);

// Close to a sine with a period of 1, at a fraction of its cost.
vec2 wave(vec2 turns) {
    vec2 t = fract(turns) * 2.0 - 1.0;
    return 4.0 * t * (1.0 - abs(t));
}

float ramp(float from, float to, float value) {
    return clamp((value - from) / (to - from), 0.0, 1.0);
}

void main() {
    vec2 swell = wave(vWaves.xy);
    vec2 chop = wave(vWaves.zw + swell * 0.21);
    vec2 sparkle = wave(vWaves.wz * 2.37 + chop * 0.16 + swell.yx * 0.3);
    float nearness = ramp(75.0, 10.0, vWater.z);

    float height = (swell.x + swell.y) * 0.6 + chop.x + chop.y;
    float veins = ramp(0.3, 0.0, abs(chop.x + chop.y + (sparkle.x + sparkle.y) * 0.3));
    float glint = ramp(4.1, 4.3, height + sparkle.x + sparkle.y);
    float bright = (veins * (0.26 - 0.2 * vColor.a) + glint * 0.8) * nearness;

    // A white edge that breathes, and a thin line that rolls in towards it.
    float shore = vWater.x + height * 0.06 + sparkle.x * 0.025;
    float edge = ramp(0.06, 0.0, shore - 0.42 - wave(vWater.yy).x * 0.16);
    float roller = ramp(0.075, 0.045, abs(fract(shore * 0.6 + vWater.y) - 0.5)) * ramp(2.4, 0.6, shore);
    float white = min(max(edge * 0.92, roller * 0.75) + bright, 1.0);

    vec3 water = vColor.rgb * (1.0 + height * 0.018 * nearness);
    vec4 color = mix(vec4(water, 1.0) * vColor.a, vec4(Foam * min(vSun, 1.0), 1.0), white);
    oColor = mix(color, vec4(uFog.rgb, 1.0), fogAmount(vFog));
}
