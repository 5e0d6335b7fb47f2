// A glyph of a distance-field font, whose alpha is 0.5 at the edge and higher inside.
precision mediump float;

uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_smooth;
uniform float u_glyphCenter;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    float outward = 1.0 - texture2D(u_texture, v_uv).a;
    float glyph = 1.0 - smoothstep(u_glyphCenter - u_smooth, u_glyphCenter + u_smooth, outward);
    gl_FragColor = vec4(v_color.rgb, v_color.a * glyph) * u_color;
}
