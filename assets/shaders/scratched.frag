#version 300 es
// A sprite that shows where its stencil is opaque. Where that thins out, the paint breaks up into specks.
precision highp float;

uniform sampler2D _MainTex;
uniform sampler2D stencil;

in vec2 uv;
in vec4 color;
out vec4 fragment;

void main() {
  vec2 speck = fract(floor(gl_FragCoord.xy / 2.0) * vec2(0.1031, 0.1973));
  speck += dot(speck, speck.yx + 33.33);
  float grain = fract((speck.x + speck.y) * speck.x);
  float shown = clamp(texture(stencil, uv).a * 1.7 - grain * 0.7, 0.0, 1.0);
  fragment = texture(_MainTex, uv) * color * shown;
}
