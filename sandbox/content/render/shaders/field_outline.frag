// field.frag with an outline. The gap between the two centres is widened, so that the usual 0.02 gives two texels.
precision mediump float;

uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_smooth;
uniform float u_glyphCenter;
uniform float u_outlineCenter;
uniform vec3 u_outlineColor;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    float outward = 1.0 - texture2D(u_texture, v_uv).a;
    float glyph = 1.0 - smoothstep(u_glyphCenter - u_smooth, u_glyphCenter + u_smooth, outward);
    float edge = min(mix(u_glyphCenter, u_outlineCenter, 6.0), 1.0 - u_smooth);
    float outline = 1.0 - smoothstep(edge - u_smooth, edge + u_smooth, outward);
    gl_FragColor = vec4(mix(u_outlineColor, v_color.rgb, glyph), v_color.a * max(glyph, outline)) * u_color;
}
