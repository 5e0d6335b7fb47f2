// A colour with a rectangular hole, whose soft edge lies between two half-extents around u_centerPos.
precision mediump float;

uniform vec4 u_color;
uniform vec2 u_centerPos;
uniform vec2 u_sizeMin;
uniform vec2 u_sizeMax;
varying vec2 v_position;

void main() {
    vec2 inside = 1.0 - smoothstep(u_sizeMin, u_sizeMax, abs(v_position - u_centerPos));
    gl_FragColor = vec4(u_color.rgb, u_color.a * (1.0 - inside.x * inside.y));
}
