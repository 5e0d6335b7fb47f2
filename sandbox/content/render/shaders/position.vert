// Bare positions, in the window's own units.

uniform mat4 u_matModelViewProj;
attribute vec4 a_position;
varying vec2 v_position;

void main() {
    gl_Position = u_matModelViewProj * a_position;
    v_position = a_position.xy;
}
