// One tinted piece of a mesh.
precision mediump float;

uniform sampler2D u_texture;
uniform sampler2D u_texture_alpha;
uniform vec4 u_color;
varying vec2 v_uv;

void main() {
    vec4 texel = vec4(texture2D(u_texture, v_uv).rgb, texture2D(u_texture_alpha, v_uv).a);
    gl_FragColor = texel * u_color;
}
