#version 300 es
// Stamps a pen, and shows a canvas. `_Color` gives only the hue and `_Alpha` only the opacity. The vertex colour is
// left out, because a stroke's vertices repeat `_Color`.
precision highp float;

uniform sampler2D _MainTex;
#ifdef WITHOUT_MaskTex
float mask_at(vec2 at) { return 1.0; }
#else
uniform sampler2D _MaskTex;
float mask_at(vec2 at) { return texture(_MaskTex, at).a; }
#endif
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Cutoff;
uniform float _BlendSrc;

in vec2 uv;
out vec4 fragment;

const float kSourceAlpha = 5.0;

void main() {
  vec4 paint = texture(_MainTex, uv) * vec4(_Color.rgb, 1.0) * (_Alpha * mask_at(uv));
  if (paint.a <= _Cutoff) discard;
  // Textures are premultiplied. Where blending multiplies by alpha once more, soft edges would come out dark.
  fragment = _BlendSrc == kSourceAlpha ? vec4(paint.rgb / paint.a, paint.a) : paint;
}
