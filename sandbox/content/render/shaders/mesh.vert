// An unlit mesh whose texture can scroll.

uniform mat4 u_matModelViewProj;
uniform vec2 u_texOffset;
attribute vec4 a_position;
attribute vec2 a_uv;
varying vec2 v_uv;

void main() {
    gl_Position = u_matModelViewProj * a_position;
    v_uv = a_uv + u_texOffset;
}
