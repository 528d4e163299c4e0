#pragma once

#include <span>

#include "shell/remove_ads.h"
#include "workshop/cheers.h"
#include "workshop/recipe.h"

namespace pyxo::workshop {

/// The machinery that the five making scenes share. Each maker brings its recipe and writes its own steps in terms
/// of those here. Scene objects are looked up by name at each use.
class Maker : public RemoveAdsOffer {
 public:
  static constexpr double kPourSeconds = 2.5;
  /// The bowl's scale while it pours into the container.
  static constexpr float kTippedBowlScale = 0.8;

  const Recipe& recipe;
  /// The spoon.
  Handle<Object> obj;
  Handle<Object> CoinBar;
  /// Empty in a maker without colours.
  std::string color_name;
  /// The strokes so far; whether they are being counted; whether the stirring is over.
  int a = 0;
  bool spoon_helper = false;
  bool mix_helper = false;

  void on_start() override;
  void on_frame() override;
  Handlers handlers() override;

  virtual Routine next_btn() = 0;
  virtual Routine home_btn() = 0;
  static Routine MainMenu_fun();

  /// Rows for the maker's drag table.
  DragRow row(const Ingredient& item, std::function<void()> on_drop,
              std::function<void(Object&, bool)> on_hold = {}) const;
  DragRow bowl_row(std::function<void()> on_drop) const;

 protected:
  explicit Maker(const Recipe& own_recipe) : recipe(own_recipe) {}

  /// Gives an object this maker's drag component, unless it has one.
  virtual MakerDrag& add_drag(Object& object) = 0;
  /// What follows the arrival of the bowl.
  virtual Routine first_step() = 0;
  /// What follows the last stroke: as a rule, the container comes and its "Jar_Cap" can be tapped.
  virtual Routine spoon_wait();

  // Small steps. A routine lasts as long as its tweens, unless it says otherwise. What one takes by reference is
  // part of a recipe, and so outlives it.

  static Routine entry();
  /// Moves an object in 0.3 s; `bring_in` adds the entry cue.
  static Routine slide(const char* name, Vec2 to, Ease ease = Ease::OutQuad);
  Routine bring_in(const char* name, Vec2 to, Ease ease = Ease::OutQuad);
  static Routine bounce_bowl(double wait_after = 0.3);
  /// Makes an object draggable and lets its indicator bob.
  void offer(const char* name, float bob);
  static void switch_button(const char* name, bool on);
  void put_on(const Look& look) const;

  // Pouring.

  /// Brings an ingredient in and offers it.
  Routine present(const Ingredient& item);
  /// Puts what was dropped into its pose, and runs its sequence.
  void tip(Object& item, const Pose& pose, Routine sequence);
  void tip(const Ingredient& item, Routine sequence) { tip(find(item.name), item.pose, std::move(sequence)); }
  /// An ingredient, from its drop until it has left. Whatever is `used_up` shrinks away as it pours.
  Routine pour_in(const Ingredient& item, std::span<const char* const> used_up = {}) const;
  Routine pour_and_present(const Ingredient& item, const Ingredient& next, std::span<const char* const> used_up = {});
  Routine pour_and_stir(const Ingredient& item, const Stirring& stage, bool& counting);
  /// Swells in 0.2 s, then starts to settle and returns at once.
  static Routine pulse(Handle<Object> item, float swollen = 1.2, float settled = 1, double settle_seconds = 0.1);
  /// Runs a stream and its sound for the length of a pour, and ends with the win cue.
  static Routine pour(Handle<Object> stream, const char* sound);
  static Routine set_upright(Handle<Object> item, double before, double after, Ease ease = Ease::OutQuad);

  // Stirring.

  /// Brings in the spoon and the progress bar, and then sets `counting`.
  Routine begin_stirring(const Stirring& stage, bool& counting);
  enum class Reached { Neither, FirstMilestone, LastMilestone };
  /// Counts a stroke if the spoon has made one, and does what its milestone says.
  Reached stir(const Stirring& stage, Object& spoon, int& strokes);
  virtual Routine mixture_anim() { return mirror_until(mix_helper, "Mixture"); }
  /// Mirrors a layer to and fro. `along` is mirrored with it, but never set back.
  static Routine mirror_until(const bool& mixed, const char* layer, const char* along = nullptr);
  /// Takes the spoon and the progress bar away.
  static Routine clear_away(const Stirring& stage);

  // The finish.

  Routine bring_jar();
  /// Turns the hinged "Jar_Cap" open.
  static Routine lift_lid();
  void tip_bowl(Routine sequence);
  /// From the tipped bowl until `wait_after` seconds after it has begun to leave.
  Routine empty_bowl(double wait_after) const;
  Routine show_product() const;
  static void reveal_buttons();
  /// The confetti, the end event and the reward.
  void pay_reward() const;
  static Routine go_on_to(const char* next_product, const char* flag_key);
  static Routine go_home(const char* flag_key);

 private:
  /// How far the spoon has to travel along x for a stroke.
  static constexpr float threshold = 0.4;

  Routine opening();

  Vec3 lastPos{};
};

}  // namespace pyxo::workshop
