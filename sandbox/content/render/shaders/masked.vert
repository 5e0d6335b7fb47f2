// A picture with a second, movable set of coordinates for its mask.

uniform mat4 u_matModelViewProj;
uniform float u_maskScale;
uniform vec2 u_maskOffset;
attribute vec4 a_position;
attribute vec2 a_uv;
attribute vec2 a_maskUv;
varying vec2 v_uv;
varying vec2 v_maskUv;

void main() {
    gl_Position = u_matModelViewProj * a_position;
    v_uv = a_uv;
    v_maskUv = a_maskUv * u_maskScale + u_maskOffset;
}
