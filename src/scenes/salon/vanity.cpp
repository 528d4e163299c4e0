#include "scenes/salon/vanity.h"

#include <numbers>

#include "engine/render/mesh.h"
#include "salon/masking.h"

namespace pyxo::scenery::vanity {
namespace {

using salon::MakeUp_Script;

constexpr int kToolOrder = 20;
constexpr int kHintOrder = 22;

/// A grid of cover pieces over a part of the face's frame.
struct Patch {
  Rect area;
  int columns;
  int rows;
};

struct Covers {
  const char* name;
  const char* tag;
  int order;
  std::vector<Patch> patches;
  /// Where around a piece a tool's tip wipes it off. It is generous, since nobody can see the pieces, and more so
  /// upwards, since players aim with the whole coloured head, which lies below the tip.
  Rect reach;
};

struct Tool {
  const char* name;
  const char* path;
  Vec2 place;
  float scale;
  Vec2 head;
  Vec2 label;  ///< Where the handle repeats the colour in small.
};

/// A disc that shows the part of `skin` that lies under it. It hides its whole cell and fades out over its
/// neighbours, so that a stroke leaves a soft edge.
std::shared_ptr<Mesh> skin_disc(const Sprite& skin, Vec2 centre, Vec2 cell) {
  constexpr int kCorners = 8;
  auto mesh = std::make_shared<Mesh>();
  for (const auto& [radius, opacity] : {std::pair{0.74F, 1.F}, {1.9F, 0.F}}) {
    for (int i = 0; i < kCorners; ++i) {
      const double angle = -2 * std::numbers::pi * i / kCorners;
      const Vec2 corner =
          glm::clamp(centre + cell * radius * Vec2(std::cos(angle), std::sin(angle)), skin.bounds.min, skin.bounds.max);
      mesh->vertices.emplace_back(corner - centre, 0);
      mesh->uv.push_back((corner - skin.bounds.min) / skin.bounds.size());
      mesh->opacity.push_back(opacity);
    }
  }
  for (int i = 0; i < kCorners; ++i) {
    const int next = (i + 1) % kCorners;
    if (i >= 2) mesh->triangles.insert(mesh->triangles.end(), {0, i - 1, i});
    mesh->triangles.insert(mesh->triangles.end(), {i, kCorners + i, next, next, kCorners + i, kCorners + next});
  }
  return mesh;
}

Object& add_covers(Object& scene, const Covers& covers) {
  const std::optional<int> character = salon::chosen_character();
  const Sprite* skin = character ? load_sprite(fmt::format("Half_Char{0}/HalfChar{0}_Bare", *character)) : nullptr;
  Object& parent = scene.add_child(covers.name, kFacePlace).set_scale(kFaceScale).set_active(false);
  for (const Patch& patch : covers.patches) {
    const Vec2 cell = patch.area.size() / Vec2(patch.columns, patch.rows);
    for (int i = 0; i < patch.columns * patch.rows; ++i) {
      const std::div_t place = std::div(i, patch.columns);
      const Vec2 centre = patch.area.min + cell * (Vec2(place.rem, place.quot) + 0.5F);
      Object& piece = parent.add_child(fmt::format("Piece{}", parent.child_count() + 1), centre);
      piece.tag = covers.tag;
      piece.add<BoxCollider>(covers.reach);
      auto& look = piece.add_child("Skin").add<MeshRenderer>();
      look.order = covers.order;
      look.sprite = skin;
      if (skin) look.mesh = skin_disc(*skin, centre, cell);
    }
  }
  return parent;
}

/// While a tool waits to be used, a hand carries a pale copy of it to the face and rubs there.
class RubbingHint : public Component {
 public:
  Handle<Object> tool, covers, hand;
  /// Where in the world the hand rubs.
  std::vector<Vec2> spots;

  void on_frame() override {
    if (!wanted()) {
      showing_.stop();
      tweens().kill_all_of(*hand);
      hand->set_active(false);
    } else if (!showing_.running()) {
      showing_ = run(show_how());
    }
  }

 private:
  /// Whoever has rubbed half of the pieces away knows how.
  bool wanted() const {
    const auto* rubbing = tool->try_get<salon::Masking_Script>();
    if (!rubbing || rubbing->held() || tool->world_position().y < -kit::kStageSize.y / 2) return false;
    const auto rubbable = [](const Object* piece) { return piece->get<BoxCollider>().live(); };
    return 2 * std::ranges::count_if(covers->children(), rubbable) > covers->child_count();
  }

  Routine show_how() {
    co_await seconds(0.8);
    hand->child(0).renderer().sprite = tool->child(0).renderer().sprite;
    hand->set_active(true).set_position(tool->world_position());
    co_await seconds(0.5);
    for (const Vec2 spot : spots) {
      hand->move_to(spot - Vec2(0.25, 0), 0.6).ease(Ease::InOutSine);
      co_await seconds(0.6);
      hand->move_x_to(spot.x + 0.25F, 0.25).ease(Ease::InOutSine).yoyo(4);
      co_await seconds(1);
    }
    hand->set_active(false);
    co_await seconds(1);
  }

  RoutineHandle showing_;
};

void add_hint(Object& scene, const Tool& tool, const Covers& covers) {
  auto& hint = scene.add_child(fmt::format("{}_Hint", covers.name)).add<RubbingHint>();
  hint.tool = scene.child("Tools").child(tool.name);
  hint.covers = scene.child(covers.name);
  for (const Patch& patch : covers.patches) {
    hint.spots.push_back(kFacePlace + patch.area.centre() * kFaceScale - tool.head * tool.scale);
  }
  Object& hand = hint.object().add_child("Mover").set_scale(tool.scale).set_active(false);
  kit::sprite(hand, "PaleColour", "", tool.head, kHintOrder + 1).renderer().color.a = 0.6;
  kit::sprite(hand, "PaleTool", tool.path, {}, kHintOrder).renderer().color.a = 0.5;
  kit::sprite(hand, "Hand", "Kit/Hand", {}, kHintOrder + 2).set_scale(1 / tool.scale).set_rotation(30);
  hint.hand = hand;
}

/// Sparkles once for each rubbing that is completed.
class Applause : public Component {
 public:
  explicit Applause(const bool& complete) : complete_(complete) {}

  void on_frame() override {
    if (complete_ && !was_complete_) object().particles().play();
    was_complete_ = complete_;
  }

 private:
  const bool& complete_;
  bool was_complete_ = false;
};

Object& add_tool(Object& scene, const Tool& tool, const Covers& covers, const bool& complete) {
  Object& handle =
      kit::sprite(scene.child("Tools"), tool.name, tool.path, tool.place, kToolOrder).set_scale(tool.scale);
  kit::sprite(handle, "Colour", "", tool.head, kToolOrder + 1);
  kit::sprite(handle.add_child("Label", tool.label).set_scale(0.36), "Colour", "", {}, kToolOrder + 1);
  salon::Masking_Script::fit_collider(handle);
  handle.add<ContactSensor>();

  add_hint(scene, tool, covers);
  for (const Patch& patch : covers.patches) {
    kit::sparkles(scene, "Applause", kFacePlace + patch.area.centre() * kFaceScale, 0.8).add<Applause>(complete);
  }
  return handle;
}

}  // namespace

void add_rubbing(Object& scene, MakeUp_Script& script) {
  const Covers lips{"LipstickMasking",
                    salon::kLipstickTag,
                    kLipCovers,
                    {{{{-0.33, -0.71}, {0.33, -0.39}}, 10, 6}},
                    {{-0.045, -0.03}, {0.045, 0.15}}};
  const Covers lids{"EyeShadow_Masking",
                    salon::kEyeShadowTag,
                    kLidCovers,
                    {{{{-0.93, 0.12}, {-0.15, 0.68}}, 8, 6}, {{{0.15, 0.12}, {0.93, 0.68}}, 8, 6}},
                    {{-0.09, -0.15}, {0.09, 0.23}}};
  const Tool lipstick{
      salon::kLipstickTool, "Salon/Lipstick", MakeUp_Script::kLipstickSlide.hidden, 0.62, {0, 1.15}, {0, -0.62}};
  const Tool brush{salon::kBrushTool, "Salon/Brush", MakeUp_Script::kBrushSlide.hidden, 0.52,
                   {-0.2, 2.62},      {-0.07, 0.88}};
  script.LipsMasking = add_covers(scene, lips);
  script.ES_Masking = add_covers(scene, lids);
  scene.add_child("Tools", {-1.06, -0.15});
  script.HD_Lipstick = add_tool(scene, lipstick, lips, script.helper);
  script.EyeShadowBrush = add_tool(scene, brush, lids, script.helper1);
}

}  // namespace pyxo::scenery::vanity
