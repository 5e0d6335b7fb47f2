// A colour with a round hole: the centre is xy, and the soft edge runs from radius z to radius w.
precision mediump float;

uniform vec4 u_color;
uniform vec4 u_centerPosAndRadius;
varying vec2 v_position;

void main() {
    float radius = distance(v_position, u_centerPosAndRadius.xy);
    gl_FragColor = vec4(u_color.rgb, u_color.a * smoothstep(u_centerPosAndRadius.z, u_centerPosAndRadius.w, radius));
}
