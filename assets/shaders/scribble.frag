#version 300 es
// Shows the picture `_SourceTex` wherever `_RenderTex` has been scribbled on.
precision highp float;

uniform sampler2D _SourceTex;
uniform sampler2D _RenderTex;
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
uniform float _BlendDst;

in vec2 uv;
out vec4 fragment;

const float kZero = 0.0;
const float kSourceAlpha = 5.0;

void main() {
  float scribbled = texture(_RenderTex, uv).a * mask_at(uv);
  if (scribbled <= _Cutoff) discard;
  // When the picture replaces what is there, a soft edge would cut a seam into every stroke that it crosses.
  if (_BlendDst == kZero) scribbled = 1.0;
  vec4 picture = texture(_SourceTex, uv) * vec4(_Color.rgb, 1.0) * (_Alpha * scribbled);
  fragment = _BlendSrc == kSourceAlpha ? vec4(picture.rgb / max(picture.a, 1e-4), picture.a) : picture;
}
