#version 300 es
// The one vertex shader. `view` holds the centre of what is seen, and the scale from there to clip space.
uniform highp vec4 view;

layout(location = 0) in vec2 vertex_position;
layout(location = 1) in vec2 vertex_uv;
layout(location = 2) in vec4 vertex_color;

out vec2 position;
out vec2 uv;
out vec4 color;

void main() {
  position = vertex_position;
  uv = vertex_uv;
  color = vertex_color;
  gl_Position = vec4((vertex_position - view.xy) * view.zw, 0.0, 1.0);
}
