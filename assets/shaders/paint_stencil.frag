#version 300 es
// Lays `_Color` down through the shape of a finished stroke. The stroke has that colour already, so the paint shader
// would tint it twice.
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

in vec2 uv;
out vec4 fragment;

void main() { fragment = vec4(_Color.rgb, 1.0) * (_Alpha * texture(_MainTex, uv).a * mask_at(uv)); }
