#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/render/texture.h"

namespace engine {

/// Blend factors as materials hold them.
inline constexpr float kBlendZero = 0;
inline constexpr float kBlendOne = 1;
inline constexpr float kBlendSourceAlpha = 5;
inline constexpr float kBlendOneMinusSourceAlpha = 10;

/// A fragment shader, `assets/shaders/<shader>.frag`, and values for its uniforms by name. A texture that is
/// not set reads as white. A shader can do that more cheaply itself, in a branch under `#ifdef WITHOUT_<name>`
/// with the sampler's name bare of leading underscores: where the texture is left unset, it is compiled with that
/// defined. The engine itself looks at these properties:
///
/// - "_MainTex": replaced by the texture that is being drawn, when there is one.
/// - "_BlendSrc", "_BlendDst": the blend factors; one and one minus source alpha unless set.
/// - "_FactorA": the source factor for alpha alone; that of the colour unless set, but alpha is never squared.
/// - "_CullMode": on the stage, 1 drops clockwise (front) triangles and 2 the others.
class Material {
 public:
  using Value = std::variant<float, Vec4, TexturePtr>;

  explicit Material(std::string shader = "sprite") : shader_(std::move(shader)) {}

  const std::string& shader() const { return shader_; }

  Material& set(const std::string& name, Value value) {
    properties_.insert_or_assign(name, std::move(value));
    return *this;
  }

  /// `fallback` when the property is not set or is of another type.
  template <class T>
  T get(std::string_view name, T fallback = {}) const {
    const auto entry = properties_.find(name);
    const T* value = entry == properties_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }

 private:
  std::string shader_;
  std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace engine
