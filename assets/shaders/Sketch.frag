in vec4 vColor;
out vec4 oColor;

#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif

void main() {
    oColor = vColor;
#ifdef TEXTURED
    // The bias keeps shrunken text crisp.
    oColor *= texture(uTexture, vUv, -0.4);
#endif
}
