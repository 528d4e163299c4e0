#pragma once

#include <span>

#include "shell/remove_ads.h"
#include "workshop/maker_drag.h"

namespace pyxo::workshop {

/// One of a maker's colours. Its bottle is "<name>_Bottle", and that one's hint "<name>_Bottle_Ind".
struct Colour {
  const char* name;
  const char* tween_id;

  std::string bottle() const { return fmt::format("{}_Bottle", name); }
  Indicator indicator() const { return {bottle() + "_Ind", tween_id, std::string_view(name) == "Red" ? 2 : 3}; }
};

/// What happens when the stirring reaches a count.
struct Milestone {
  struct Fade {
    std::vector<const char*> layers;
    float alpha;
  };

  int strokes;
  float mask_x;
  std::vector<Fade> fades{};
};

/// The machinery that the five making scenes share. Each maker writes its own steps in terms of it. Scene objects
/// are looked up by name at each use.
class Maker : public RemoveAdsOffer {
 public:
  /// The spoon.
  Handle<Object> obj;
  Handle<Object> CoinBar;
  std::string color_name;
  /// The strokes so far; whether they are being counted; whether the stirring is over.
  int a = 0;
  bool spoon_helper = false;
  bool mix_helper = false;

  Handlers handlers() override { return RemoveAdsOffer::handlers() + Handlers{HANDLER(MainMenu_fun)}; }

  static Routine MainMenu_fun();
  static void win_sound_play();

  /// The drag rows of the colour bottles, which all end in `on_drop`.
  static std::vector<DragRow> bottle_rows(std::span<const Colour> colours, const Rect& drop_box,
                                          const std::function<void(Object&)>& on_drop);

 protected:
  static constexpr double kPourSeconds = 2.5;

  /// `product` begins the names of the analytics events.
  explicit Maker(const char* product) : product_(product) {}

  /// Gives an object this maker's drag component, unless it has one.
  virtual MakerDrag& add_drag(Object& object) = 0;

  // Beginning and end.

  void open_workshop() const;
  /// The confetti, the end event and the reward.
  void pay_reward() const;
  static Routine go_on_to(const char* next_product, const char* flag_key);
  static Routine go_home(const char* flag_key);

  // Steps. One that returns a routine lasts as long as its tweens, unless it says otherwise.

  static void win_cue();
  static Routine entry();
  /// Moves an object in 0.3 s; `bring_in` adds the entry cue.
  static Routine slide(const char* name, Vec2 to, Ease ease = Ease::OutQuad);
  Routine bring_in(const char* name, Vec2 to, Ease ease = Ease::OutQuad);
  /// Makes an object draggable and lets its indicator bob.
  void offer(const char* name, Vec2 bob_to);
  void offer_spoon(Object& spoon);

  static void tip(Object& item, Vec2 pose, float degrees);
  /// Swells in 0.2 s, then starts to settle and returns at once.
  static Routine pulse(Handle<Object> item, float swollen = 1.2, float settled = 1, double settle_seconds = 0.1);
  /// Runs a stream and its sound for the length of a pour, and ends with the win cue.
  static Routine pour(Handle<Object> stream, const char* sound);
  /// Turns an item upright between two waits.
  static Routine set_upright(Handle<Object> item, double before, double after, Ease ease = Ease::OutQuad);

  // The colour choice.

  Routine choose_colour(std::span<const Colour> colours, const char* name);
  /// Settles on the dropped bottle's colour, whatever is tapped from now on.
  void settle_colour(std::span<const Colour> colours, const Object& bottle);
  /// A dropped colour bottle, from its pose until it has left. `layer` grows to `full`.
  static Routine pour_colour(Handle<Object> bottle, const char* layer, float full = 1, bool drains = true);

  // Stirring.

  /// Counts a stroke if the spoon has made one, and says whether that reached a milestone.
  bool stir(const Object& spoon, int& strokes, std::span<const Milestone> milestones, const char* mask = "DepthMask");
  static void end_stirring(Object& spoon, const char* sound = "Spoon_Sound");

 private:
  /// How far the spoon has to travel along x for a stroke.
  static constexpr float threshold = 0.4;

  const char* product_;
  Vec3 lastPos{};
  /// Counts the taps on the colour bar; a choice gives way to any later one.
  int colour_choice_ = 0;
  bool colour_settled_ = false;
};

}  // namespace pyxo::workshop
