// field.frag, drained of colour by u_grayScale.
precision mediump float;

uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_smooth;
uniform float u_glyphCenter;
uniform float u_grayScale;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    float outward = 1.0 - texture2D(u_texture, v_uv).a;
    float glyph = 1.0 - smoothstep(u_glyphCenter - u_smooth, u_glyphCenter + u_smooth, outward);
    vec4 color = vec4(v_color.rgb, v_color.a * glyph) * u_color;
    float gray = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(color.rgb, vec3(gray), u_grayScale), color.a);
}
