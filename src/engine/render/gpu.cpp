/*
 * Draws lists of batches into a framebuffer with OpenGL ES. A draw uploads the vertices of the
 * whole list, then for each batch picks a program, fills in its uniforms and textures, sets
 * blending, culling and clip, and draws its stretch of the buffer. Programs are compiled on first
 * use and kept, one for each combination of absent optional textures. The constructor leaves the
 * vertex array and buffer bound, and drawing relies on that.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

#include "engine/core/failure.h"
#include "engine/core/files.h"

namespace engine {
namespace {

std::string shader_source(const std::string& file_name) {
  auto source = read_file(assets_folder() / "shaders" / file_name);
  if (!source) throw Fatal(fmt::format("the shader {} is missing from the assets", file_name));
  return std::move(*source);
}

/// What a shader tests to learn that `sampler` is left unset: its name without leading underscores, after
/// "WITHOUT_".
std::string without(std::string_view sampler) {
  // "_MainTex" gives "WITHOUT_MainTex". For a name of nothing but underscores the search finds no
  // position, and the limit to the name's size keeps `substr` within range.
  return "WITHOUT_" + std::string(sampler.substr(std::min(sampler.find_first_not_of('_'), sampler.size())));
}

/// The samplers whose absence `source` has a branch for.
std::vector<std::string> samplers_it_can_do_without(const std::string& source) {
  std::vector<std::string> names;
  const std::string declaration = "uniform sampler2D ";
  for (std::size_t at = source.find(declaration); at != std::string::npos; at = source.find(declaration, at + 1)) {
    const std::size_t start = at + declaration.size();
    std::string name = source.substr(start, source.find_first_of(" ;", start) - start);
    // Each name gets a bit in an `unsigned` mask, hence the limit of 32. A sampler left out of the
    // list still works: it is given the white texture when unset.
    if (names.size() < 32 && source.find("#ifdef " + without(name)) != std::string::npos) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

/// `source` with a definition for each sampler in `unset`, straight after its version line.
std::string leaving_out(std::string source, const std::vector<std::string>& unset) {
  std::string definitions;
  for (const std::string& sampler : unset) definitions += "#define " + without(sampler) + "\n";
  // GLSL ES wants the version line before everything else, so the definitions cannot go at the
  // very start.
  source.insert(source.find('\n') + 1, definitions);
  return source;
}

GLuint compile(GLenum kind, const std::string& file_name, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    std::array<char, 1024> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    throw Fatal(fmt::format("the shader {} does not compile: {}", file_name, reason.data()));
  }
  return shader;
}

GLuint link(const std::string& shader, const std::string& fragment_source) {
  const GLuint program = glCreateProgram();
  for (const GLuint stage : {compile(GL_VERTEX_SHADER, "sprite.vert", shader_source("sprite.vert")),
                             compile(GL_FRAGMENT_SHADER, shader + ".frag", fragment_source)}) {
    glAttachShader(program, stage);
    // This only marks the stage for deletion; it lives on while it is attached, and goes with the
    // program.
    glDeleteShader(stage);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) throw Fatal(fmt::format("the shader {}.frag does not fit sprite.vert", shader));
  return program;
}

GLenum blend_factor(float factor) {
  if (factor == kBlendZero) return GL_ZERO;
  if (factor == kBlendSourceAlpha) return GL_SRC_ALPHA;
  // Any factor other than the three named ones counts as one.
  return factor == kBlendOneMinusSourceAlpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE;
}

void switch_to(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void apply_blending(const Material& material) {
  const float source = material.get("_BlendSrc", kBlendOne);
  const float destination = material.get("_BlendDst", kBlendOneMinusSourceAlpha);
  // One and zero simply replace the target, which needs no blending.
  switch_to(GL_BLEND, source != kBlendOne || destination != kBlendZero);
  // With source alpha as the factor, alpha itself would be multiplied by alpha: 0.5 would
  // contribute 0.25. One is used instead, unless the material sets its own.
  const float alpha = material.get("_FactorA", source == kBlendSourceAlpha ? kBlendOne : source);
  glBlendFuncSeparate(blend_factor(source), blend_factor(destination), blend_factor(alpha), blend_factor(destination));
}

// Gives left, bottom, width and height. Rounding the corners rather than the size lets neighbours
// share an edge: 0 to 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20. Sizes stop at 0 because
// OpenGL rejects negative ones.
glm::ivec4 whole_pixels(const Rect& rect) {
  const glm::ivec2 min = glm::round(rect.min);
  return {min, glm::max(glm::ivec2(glm::round(rect.max)) - min, 0)};
}

void apply_clip(const std::optional<Rect>& clip, const Gpu::Target& target) {
  // The scissor test is context state, so a batch without a clip has to switch off what an earlier
  // one left on.
  switch_to(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto to_pixels = [&](Vec2 point) {
    // Clips are given in the view's positions, but the scissor takes framebuffer pixels. With a
    // view from 0 to 10 in a viewport from 0 to 200, position 5 becomes pixel 100.
    return target.viewport.min + (point - target.view.min) / target.view.size() * target.viewport.size();
  };
  const glm::ivec4 box = whole_pixels({to_pixels(clip->min), to_pixels(clip->max)});
  glScissor(box.x, box.y, box.z, box.w);
}

}  // namespace

Gpu::Gpu() {
  glGenVertexArrays(1, &vertex_array_);
  glBindVertexArray(vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  // Describes one member of `Vertex` to the vertex array. The counts and offsets have to follow
  // that struct when it changes.
  const auto attribute = [](GLuint index, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 2, offsetof(Vertex, position));
  attribute(1, 2, offsetof(Vertex, uv));
  attribute(2, 4, offsetof(Vertex, color));
  // Makes clockwise triangles the front, as meshes define it; culling depends on this.
  glFrontFace(GL_CW);
  glDisable(GL_DITHER);
}

Gpu::~Gpu() {
  for (const auto& [name, shader] : shaders_) {
    for (const auto& [unset, linked] : shader.programs) glDeleteProgram(linked.id);
  }
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
}

// Finds the program for a material in two steps: the shader's source by name, then the variant by
// which optional samplers are unset. If the second of two optional samplers is unset, the mask is
// 2.
const Gpu::Program& Gpu::program(const Material& material, const TexturePtr& main_texture) {
  auto known = shaders_.find(material.shader());
  if (known == shaders_.end()) {
    std::string source = shader_source(material.shader() + ".frag");
    std::vector<std::string> optional = samplers_it_can_do_without(source);
    known = shaders_.emplace(material.shader(), Shader{std::move(source), std::move(optional), {}}).first;
  }
  Shader& shader = known->second;
  unsigned unset = 0;
  for (std::size_t i = 0; i < shader.optional.size(); ++i) {
    const std::string& sampler = shader.optional[i];
    // A batch's own texture stands in for "_MainTex", so that sampler counts as set even if the
    // material lacks it.
    if (!(main_texture && sampler == "_MainTex") && !material.get<TexturePtr>(sampler)) unset |= 1U << i;
  }
  if (const auto made = shader.programs.find(unset); made != shader.programs.end()) return made->second;

  std::vector<std::string> left_out;
  for (std::size_t i = 0; i < shader.optional.size(); ++i) {
    if ((unset >> i & 1U) != 0) left_out.push_back(shader.optional[i]);
  }
  Program made{.id = link(material.shader(), leaving_out(shader.source, left_out))};
  made.view_location = glGetUniformLocation(made.id, "view");
  GLint count = 0;
  glGetProgramiv(made.id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 64> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(made.id, i, name.size(), nullptr, &size, &type, name.data());
    const GLint location = glGetUniformLocation(made.id, name.data());
    // `apply` works out "view" from the target, so it is kept out of the uniforms that are filled
    // from the material.
    if (location != made.view_location) made.uniforms.push_back({name.data(), location, type});
  }
  return shader.programs.emplace(unset, std::move(made)).first->second;
}

void Gpu::apply(const Material& material, const TexturePtr& main_texture, const Target& target) {
  const Program& linked = program(material, main_texture);
  glUseProgram(linked.id);
  const Vec2 centre = target.view.centre();
  // Scaled this way, distances from the centre run from -1 to 1 across the view: at a width of 10
  // the scale is 0.2, and the edge at 5 comes to 1.
  const Vec2 scale = 2.F / target.view.size();
  glUniform4f(linked.view_location, centre.x, centre.y, scale.x, scale.y);

  int unit = 0;
  // Uniform values stay with a program between draws. Each listed float, vector and sampler is
  // therefore set every time, with zero for a number the material lacks, so nothing carries over
  // from another material.
  for (const Uniform& uniform : linked.uniforms) {
    if (uniform.type == GL_FLOAT) {
      glUniform1f(uniform.location, material.get<float>(uniform.name));
    } else if (uniform.type == GL_FLOAT_VEC4) {
      const auto value = material.get<Vec4>(uniform.name);
      glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
    } else if (uniform.type == GL_SAMPLER_2D) {
      const TexturePtr texture =
          main_texture && uniform.name == "_MainTex" ? main_texture : material.get<TexturePtr>(uniform.name);
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, (texture ? texture : white_)->id());
      // Each sampler takes the next texture unit, counted afresh for every batch.
      glUniform1i(uniform.location, unit++);
    }
  }

  apply_blending(material);
  // Culling applies to the window alone; in other framebuffers both sides are drawn.
  const float cull = target.framebuffer == 0 ? material.get<float>("_CullMode") : 0;
  switch_to(GL_CULL_FACE, cull != 0);
  glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
}

void Gpu::draw(const DrawList& list, const Target& target) {
  if (!white_) {
    Bitmap pixel(1, 1);
    pixel.bytes.assign(4, 255);
    white_ = std::make_shared<Texture>(pixel);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  const glm::ivec4 viewport = whole_pixels(target.viewport);
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  // One upload for the whole list.
  staging_.clear();
  for (const DrawList::Batch& batch : list.batches()) {
    staging_.insert(staging_.end(), batch.vertices.begin(), batch.vertices.end());
  }
  // Fills the buffer bound in the constructor. The batches lie in it in list order, which the
  // running `first` below counts on: batches of 6 and 3 vertices start at 0 and 6.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Vertex)), staging_.data(),
               GL_STREAM_DRAW);
  GLint first = 0;
  for (const DrawList::Batch& batch : list.batches()) {
    apply(list.material_of(batch), batch.texture, target);
    apply_clip(batch.clip, target);
    const auto count = static_cast<GLsizei>(batch.vertices.size());
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
}

void Gpu::clear(unsigned framebuffer, Color color) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // A clear obeys the scissor test, so a clip left by the last batch would confine it to that box.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap Gpu::read(unsigned framebuffer, const Rect& pixels) {
  const glm::ivec4 box = whole_pixels(pixels);
  Bitmap bitmap(box.z, box.w);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Pixels of four bytes keep rows at OpenGL's default alignment of four, so the rows arrive
  // without padding and fill the bitmap exactly.
  glReadPixels(box.x, box.y, box.z, box.w, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  return bitmap;
}

}  // namespace engine
