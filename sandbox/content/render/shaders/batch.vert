// The vertices of the vertex cache.

uniform mat4 u_matModelViewProj;
attribute vec4 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    gl_Position = u_matModelViewProj * a_position;
    v_uv = a_uv;
    v_color = a_color;
}
