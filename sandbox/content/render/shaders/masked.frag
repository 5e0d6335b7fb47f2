// A picture seen through a mask. u_mulFactor says how far the mask cuts it out (a reveal),
// u_addFactor how far the mask lights it up (a shine).
precision mediump float;

uniform sampler2D u_texture;
uniform sampler2D u_texture_alpha;
uniform sampler2D u_texture2;
uniform sampler2D u_texture2_alpha;
uniform vec4 u_color;
uniform float u_mulFactor;
uniform float u_addFactor;
varying vec2 v_uv;
varying vec2 v_maskUv;

void main() {
    vec4 texel = vec4(texture2D(u_texture, v_uv).rgb, texture2D(u_texture_alpha, v_uv).a);
    vec4 mask = vec4(texture2D(u_texture2, v_maskUv).rgb, texture2D(u_texture2_alpha, v_maskUv).a);
    vec3 lit = texel.rgb + mask.rgb * mask.a * u_addFactor;
    gl_FragColor = vec4(lit, texel.a * mix(1.0, mask.a, u_mulFactor)) * u_color;
}
