#version 300 es
// A model's own texture under whatever has been painted on it.
precision highp float;

uniform sampler2D _MainTex;
uniform sampler2D _PaintTex;

in vec2 uv;
in vec4 color;
out vec4 fragment;

void main() {
  vec4 paint = texture(_PaintTex, uv);
  fragment = (paint + texture(_MainTex, uv) * (1.0 - paint.a)) * color;
}
