#version 300 es
// A sprite cut to the shape of a mask.
precision highp float;

uniform sampler2D _MainTex;
uniform sampler2D mask;
uniform vec4 mask_origin;  // The mask's texture coordinate at the world's origin,
uniform vec4 mask_axes;    // and its change along the world's x and y.

in vec2 position;
in vec2 uv;
in vec4 color;
out vec4 fragment;

void main() {
  vec2 at = mask_origin.xy + mask_axes.xy * position.x + mask_axes.zw * position.y;
  vec2 within = step(vec2(0.0), at) * step(at, vec2(1.0));
  fragment = texture(_MainTex, uv) * color * texture(mask, at).a * within.x * within.y;
}
