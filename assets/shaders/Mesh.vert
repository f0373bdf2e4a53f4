// Every mesh. All lighting is done here, for each vertex, in two parts: what the shade has, and what the sun adds.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
#ifdef INSTANCED
layout(location = 4) in mat4 aInstancePose;
layout(location = 8) in vec4 aInstanceColor;
#endif

uniform mat4 uPose;
uniform vec4 uColor;
uniform vec4 uEmission; // w: 1 to use the vertex colours
uniform vec4 uSurface;  // gloss, rim, 1 when two-sided, sway
uniform float uOutlineWidth;

out vec4 vColor;
out vec2 vUv;
out vec2 vFog;
out vec3 vSun;
out vec3 vShadow;
out vec4 vWaves;
out vec4 vWater;

vec3 wind(vec3 place) {
    float time = uEye.w;
    float gust = sin(time * 1.3 + place.x * 0.23 + place.z * 0.17);
    float flutter = sin(time * 2.9 + place.x * 0.9 - place.z * 1.1);
    return vec3(0.8, 0.1, 0.45) * gust + vec3(0.15, 0.35, -0.2) * flutter;
}

vec3 lamplight(vec3 place, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LampCount; ++i) {
        if (uLampColors[i].w == 0.0)
            break;
        vec3 toLamp = uLampPlaces[i].xyz - place;
        float squared = dot(toLamp, toLamp) + 0.001;
        float reach = max(1.0 - squared * uLampPlaces[i].w, 0.0);
        float facing = 0.55 + 0.45 * dot(normal, toLamp) * inversesqrt(squared);
        sum += uLampColors[i].rgb * (reach * reach * facing);
    }
    return sum;
}

void light(vec3 place, vec3 normal) {
    vec3 toEye = normalize(uEye.xyz - place);
    if (uSurface.z > 0.0 && dot(normal, toEye) < 0.0)
        normal = -normal;
    float facing = max(dot(normal, toEye), 0.0);
    float upright = 1.0 - normal.y * normal.y;
    vec3 albedo = vColor.rgb;

    // A thing's own hue deepens its shade, which would be grey otherwise; a fill from the eye keeps its shape there.
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    vec3 ambient = mix(uGroundAmbient.rgb, uSkyAmbient.rgb, normal.y * 0.5 + 0.5);
    ambient *= mix(vec3(1.0), hue, vec3(0.16, 0.2, 0.0)) * (1.0 + upright * (0.3 * facing - 0.04));

    // Leaves and cloth let some sun through.
    float incidence = dot(normal, uToSun.xyz);
    float sunlit = clamp(max(incidence * 1.15, -incidence * 0.6 * uSurface.z), 0.0, 1.0);
    float mirrored = max(dot(normal, normalize(toEye + uToSun.xyz)), 0.0);
    float highlight = uSurface.x * pow(mirrored, 24.0) * min(sunlit * 4.0, 1.0);
    float edge = 1.0 - facing;
    float rim = uSurface.y * edge * edge * edge * min(upright * 3.0, 1.0);

    vColor.rgb = albedo * (ambient + lamplight(place, normal)) + uSkyAmbient.rgb * mix(albedo, vec3(1.0), 0.5) * rim;
    vSun = uSunColor.rgb * (albedo * sunlit + highlight);
    vec3 offSurface = normal * (incidence < 0.0 ? -1.0 : 1.0) * uToSun.w * 0.6;
    vShadow = (uWorldToShadow * vec4(place + offSurface, 1.0)).xyz;
}

// Four trains of ripples, in turns; and the light on foam, the shore's distance and the sky's part in the colour.
void ripple(vec3 place) {
    vWaves = place.x * vec4(0.21, -0.17, 0.43, -0.11) + place.z * vec4(0.13, 0.26, -0.23, 0.57) +
             uEye.w * vec4(0.11, 0.14, -0.17, 0.21);
    vSun = uSkyAmbient.rgb + uSunColor.rgb * clamp(uToSun.y * 1.15, 0.0, 1.0) + lamplight(place, vec3(0.0, 1.0, 0.0));
    vColor.rgb *= vSun;
    vWater = vec4(aUv.x, uEye.w * 0.16 + (place.x + place.z) * 0.021, gl_Position.w, 0.0);
}

void main() {
    vColor = uColor * mix(vec4(1.0), aColor, uEmission.w);
    vUv = aUv;
#ifdef INSTANCED
    mat4 pose = uPose * aInstancePose;
    vColor *= aInstanceColor;
#else
    mat4 pose = uPose;
#endif
    vec3 place = (pose * vec4(aPosition, 1.0)).xyz;
    place += wind(place) * (uSurface.w * aUv.x);
    mat3 axes = mat3(pose);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (aNormal / max(squares, 1e-12)) + vec3(0.0, 1e-9, 0.0));

#if defined(SKY)
    gl_Position = uWorldToClip * vec4(place, 0.0);
    gl_Position.z = gl_Position.w * 0.999999;
#elif defined(CASTER)
    gl_Position = vec4((uWorldToShadow * vec4(place, 1.0)).xyz * 2.0 - 1.0, 1.0);
#else
    gl_Position = uWorldToClip * vec4(place, 1.0);
#endif
    vFog = fogMeasures(gl_Position.w);

#if defined(LIT)
    light(place, normal);
#elif defined(WATER)
    ripple(place);
#elif defined(OUTLINE)
    vec4 along = uWorldToClip * vec4(normal, 0.0);
    vec2 aspect = vec2(uSkyAmbient.w, 1.0);
    vec2 outward = normalize((along.xy * gl_Position.w - gl_Position.xy * along.w) * aspect + 1e-9);
    gl_Position.xy += outward / aspect * uOutlineWidth * gl_Position.w;
#endif
    vColor.rgb += uEmission.rgb;
}
