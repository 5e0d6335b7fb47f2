// picture.frag, drained of colour by u_grayScale.
precision mediump float;

uniform sampler2D u_texture;
uniform sampler2D u_texture_alpha;
uniform float u_grayScale;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    vec4 texel = vec4(texture2D(u_texture, v_uv).rgb, texture2D(u_texture_alpha, v_uv).a);
    vec4 color = texel * v_color;
    float gray = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(color.rgb, vec3(gray), u_grayScale), color.a);
}
