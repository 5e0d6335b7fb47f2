// A tinted picture. One without a separate alpha texture is bound to both samplers.
precision mediump float;

uniform sampler2D u_texture;
uniform sampler2D u_texture_alpha;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    vec4 texel = vec4(texture2D(u_texture, v_uv).rgb, texture2D(u_texture_alpha, v_uv).a);
    gl_FragColor = texel * v_color;
}
