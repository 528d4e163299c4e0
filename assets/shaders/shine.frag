#version 300 es
// Two slanted bands of light that cross the sprite every 1.2 seconds.
precision highp float;

uniform sampler2D _MainTex;
uniform float age;

in vec2 uv;
in vec4 color;
out vec4 fragment;

void main() {
  vec4 paint = texture(_MainTex, uv) * color;
  float behind = mix(-0.3, 2.1, fract(age / 1.2)) - (uv.x + 0.5 * uv.y);
  float light = 1.0 - smoothstep(0.08, 0.16, abs(behind));
  light += 0.7 * (1.0 - smoothstep(0.01, 0.05, abs(behind - 0.26)));
  fragment = vec4(mix(paint.rgb, vec3(paint.a), 0.8 * light), paint.a);
}
