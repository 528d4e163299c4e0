#version 300 es
// Squashes and sways a sprite about its foot. The wobble dies down within half a second.
precision highp float;

uniform sampler2D _MainTex;
uniform float age;

in vec2 uv;
in vec4 color;
out vec4 fragment;

void main() {
  float strength = 0.02 + 0.08 * exp(-5.0 * age);
  float squash = strength * sin(age * 30.0);
  float height = 1.0 - uv.y;
  vec2 at = vec2(0.5 + (uv.x - 0.5) / (1.0 + squash), 1.0 - height / (1.0 - squash));
  at.x += 0.5 * strength * height * sin(age * 24.0 - height * 4.0);
  vec2 within = step(vec2(0.0), at) * step(at, vec2(1.0));
  fragment = texture(_MainTex, at) * color * within.x * within.y;
}
