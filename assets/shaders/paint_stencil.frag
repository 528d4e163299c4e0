#version 300 es
// Lays `_Color` down through the shape of a finished stroke. The stroke has that colour already, so the paint shader
// would tint it twice.
precision highp float;

uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _Color;
uniform float _Alpha;

in vec2 uv;
out vec4 fragment;

void main() { fragment = vec4(_Color.rgb, 1.0) * (_Alpha * texture(_MainTex, uv).a * texture(_MaskTex, uv).a); }
