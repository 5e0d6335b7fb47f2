// A picture that fades out between two half-extents around u_texCenter, all in texture coordinates.
precision mediump float;

uniform sampler2D u_texture;
uniform sampler2D u_texture_alpha;
uniform vec2 u_texCenter;
uniform vec2 u_sizeMin;
uniform vec2 u_sizeMax;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    vec4 texel = vec4(texture2D(u_texture, v_uv).rgb, texture2D(u_texture_alpha, v_uv).a);
    vec2 inside = 1.0 - smoothstep(u_sizeMin, u_sizeMax, abs(v_uv - u_texCenter));
    gl_FragColor = vec4(texel.rgb, texel.a * inside.x * inside.y) * v_color;
}
