#include "colouring/puzzle/extras.h"
#include "colouring/puzzle/level_manager.h"
#include "colouring/puzzle/sound.h"
#include "scenes/puzzle/bottle.h"
#include "scenes/puzzle/level_panels.h"
#include "scenes/puzzle/puzzle_scenes.h"

namespace pyxo::scenery {
namespace puzzle {
namespace {

// Places and lengths here are those of the usual camera, as in the backdrops; the level's camera has its own size.
const Vec2 kPaper{3.25, -0.12};

struct Arrangement {
  const char* backdrop;
  Vec2 lowest_row;  ///< Its middle.
  float row_gap;
  float bottle_scale;
};
const Arrangement kOneRow{"Puzzle/Studio", {-2, -2}, 0, 0.45};
const Arrangement kTwoRows{"Puzzle/StudioShelves", {-1.82, -2.42}, 2.15, 0.335};
/// The least room that a bottle needs in its row, in its own units. Any larger, it would reach the easel as it pours.
constexpr float kBottleRoom = 2.08F;

/// The bottles' parent. It fits the level manager's layout into the room beside the easel, so it has to be
/// created before the manager.
class Rack : public Component {
 public:
  Handle<LevelManager> manager;
  Handle<Object> backdrop;

  void on_create() override {
    const int count = std::max(static_cast<int>(GameManagerColoing::LoadGameData().Level.map.size()), 1);
    float width = 0;
    const std::vector<Vec2> points = manager->PositionsForHolders(count, width);
    const float zoom = LevelManager::camera_size_for(width) / Camera::kUsualHalfHeight;
    const bool two_rows = count > LevelManager::kLongestRow;
    const Arrangement& arrangement = two_rows ? kTwoRows : kOneRow;
    backdrop->renderer().load(arrangement.backdrop);

    // On a wide stage the layout's two rows lie close together, so the rack is stretched upwards to part them. Each
    // bottle leans back by just as much as undoes that, which unlike a scale holds at any tilt.
    const float stretch = two_rows ? arrangement.row_gap * zoom / (points.front().y - points.back().y) : 1;
    object().set_scale({1, stretch}).set_position(arrangement.lowest_row * zoom - Vec2(0, points.back().y * stretch));
    Holder& bottle = *manager->_holderTemplate;
    bottle.object().set_rotation(Vec3(glm::degrees(std::acos(1 / stretch)), 0, 0));
    size_bottle(bottle, std::min(arrangement.bottle_scale * zoom, manager->_minXDistanceBetweenHolders / kBottleRoom));
  }

  void on_start() override {
    for (const Object* bottle : object().children()) {
      kit::sprite(world().scene(), "Coaster", "Puzzle/Bottle/Coaster", bottle->world_position())
          .set_scale(bottle->scale());
    }
  }
};

/// Sparkles and chimes when the region on its object is done.
class Applause : public Component {
 public:
  Handle<Object> sparkles;

  void on_frame() override {
    if (!object().get<ColorPercentage>().isCompleted) return;
    sparkles->particles().play();
    PlaySound::PlaySfx(sparkles->sound(), true);
    destroy();
  }
};

DrawPic& add_picture(Object& easel, int level, Object& sparkles) {
  auto& picture = easel.add_child(fmt::format("Picture{}", level), kPaper).set_active(false).add<DrawPic>();
  for (int id = 0; const Sprite* region = try_load_sprite(picture_path(level, std::to_string(id))); ++id) {
    Object& card = picture.object().add_child(fmt::format("Region{}", id));
    picture.scratchCards.emplace_back(card.add<ScratchCard>(region)).get()->brush_radius = 0.55;
    card.add<ColorPercentage>();
    card.add<Applause>().sparkles = sparkles;
  }
  kit::sprite(picture.object(), "Lines", picture_path(level, "Lines"));
  return picture;
}

GameController& add_pictures(Object& scene) {
  auto& pictures = kit::controller<GameController>(scene, "GameController");
  Object& easel = kit::canvas(scene, "Easel", "Default");
  Object& sparkles = sized_for_stage(kit::sparkles(kit::canvas(scene, "Applause", "Default", 1), "Painted", kPaper, 2));
  sparkles.add<AudioSource>("puzzle/painted");
  for (int level = 1; try_load_sprite(picture_path(level, "Lines")); ++level) {
    pictures.drawPics.emplace_back(add_picture(easel, level, sparkles));
  }
  return pictures;
}

}  // namespace
}  // namespace puzzle

void puzzle_level(Object& scene) {
  using namespace puzzle;
  const kit::Stage room = stage(scene, kOneRow.backdrop);
  room.backdrop.add<FillScreen>();
  Object& templates = kit::templates(scene);

  auto& rack = kit::controller<Rack>(scene, "Holders");
  auto& manager = kit::controller<LevelManager>(scene, "LevelManager");
  rack.manager = manager;
  rack.backdrop = room.backdrop;
  manager._minXDistanceBetweenHolders = 1.2;
  manager._camera = room.camera.get<Camera>();
  manager._holderTemplate = bottle_template(templates);
  manager.holderParent = rack.object();
  manager._winClip = "kit/fanfare";

  level_panels(scene, room.ui, templates, add_pictures(scene));
}

}  // namespace pyxo::scenery
