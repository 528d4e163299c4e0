#version 300 es
precision highp float;

uniform sampler2D _MainTex;

in vec2 uv;
in vec4 color;
out vec4 fragment;

void main() { fragment = texture(_MainTex, uv) * color; }
