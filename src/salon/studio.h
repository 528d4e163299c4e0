#pragma once

#include "engine/ui/scroll_view.h"
#include "salon/looks.h"

namespace pyxo::salon {

/// The name of the icon that takes a category's item off.
inline constexpr std::string_view kClearItem = "clear";

/// What the dress-up and the makeup share: a side panel of tabs and items, three hearts, and a photo at the end.
class Studio : public Component {
 public:
  /// The local positions of a thing that slides on and off the stage.
  struct Slide {
    Vec2 shown;
    Vec2 hidden;
  };
  struct Slides {
    Slide side_panel;
    Slide hearts;
  };
  /// The scale of a panel whose tab is not the chosen one.
  static constexpr float kFoldedScale = 0.05F;

  Handle<Object> SideMainPanel;
  /// A panel's tab is named after it, with "_Button" added.
  std::vector<Handle<Object>> MainPanel_Array;
  std::vector<Handle<ScrollView>> Main_Panelscroll;
  /// Its three children are the hearts, at scale 0 until they are earned.
  Handle<Object> HeartPanel;
  Handle<Object> FrameBtn, NextBtn;
  Handle<Object> Frame, DimScreen, CartoonFrame;
  /// Its five children are the finale's bursts.
  Handle<Object> Particle;

 protected:
  static constexpr float kPoppedHeart = 1.26F;

  static void play_sound(std::string_view name) { find(name).sound().play(); }
  void slide_panels_in(const Slides& slides) const;

  /// Opens the pressed tab's panel, and gives its index.
  std::optional<std::size_t> open_pressed_tab(double seconds, Ease ease) const;
  /// Plays the sound, moves the ring to the pressed item button and gives the item's name. Once the finale has
  /// begun it gives nothing: the panel can still be pressed on its way out, but the photo is as good as taken.
  std::optional<std::string> take_pressed_item(std::string_view sound) const;

  /// The first heart at that scale, or else the last.
  Object& heart_at(float scale) const;
  Object& pop_heart() const;
  static void settle_heart(Object& heart);

  /// Clears the stage for the photo. False when there is nobody to photograph, or it has been done already.
  bool begin_finale(const Slides& slides);
  /// Four rounds of magic, which take 6.63 s.
  Routine cast_magic() const;
  void pop_cartoon_frame(float scale) const;
  void dismiss_next_button() const;
  static Routine MainMenu_fun();

  /// The copy that the finale makes of each character.
  Handle<Object> Char1, Char2, Char3, Char4;
  Handle<Object>& photo_of(int character) { return *std::array{&Char1, &Char2, &Char3, &Char4}.at(character - 1); }

 private:
  bool in_finale_ = false;
};

}  // namespace pyxo::salon
