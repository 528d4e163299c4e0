#pragma once

#include "salon/studio.h"

namespace pyxo::salon {

/// Dresses the chosen character. Her layers show the saved look; each pick is a copy of a template that flies into
/// the category's container, and stands in for the layer from then on.
class DressUp_Script : public Studio, public ItemPlaces {
 public:
  static constexpr Layers kLayers{{1, 3, 7, 6, 9, 2, 5, 10, 11}};
  static constexpr int kEyesLayer = 8;
  static constexpr float kCartoonScale = 0.4235737F;
  static inline const Vec2 kFrameScale{0.7329635, 0.6913657};
  static inline const Slides kSlides{{{-87, 0}, {246, 0}}, {{-4.922, 0.05}, {-6.75, 0}}};

  /// How a picked item reaches the character.
  struct Flight {
    const char* sound;
    Handle<Object> DressUp_Script::*original;
    Handle<Object> DressUp_Script::*latest;
    Routine (DressUp_Script::*wait)(Handle<Object>);
    bool from_pointer;          ///< Otherwise it grows where its template is.
    std::optional<Vec2> place;  ///< Unless a table gives it, or the item does not move.
    double move_time;
    double grow_time;
    Ease grow_ease;
    int order;
  };
  static const Flight& flight_of(Category category);
  static std::string layer_name(Category category, int character);
  static std::string container_name(Category category, int character);

  Handle<Object> Character1, Character2, Character3, Character4;
  Handle<Object> Dress_Instantiate, Shoes_Instantiate, Necklace_Instantiate, Glasses_Instantiate, Wings_Instantiate,
      Tops_Instantiate, Hair_Instantiate, Tail_Instantiate, Crown_Instantiate;

  Handle<Object>& figure(int character) {
    return *std::array{&Character1, &Character2, &Character3, &Character4}.at(character - 1);
  }

  void on_start() override { run(Start()); }
  Handlers handlers() override;

 private:
  Routine Start();
  void Character_Saving();
  void MainPanel_Btn();
  /// Unlike the other scenes' it logs nothing.
  static Routine AutoScroll(Handle<ScrollView> list, float from, float to, float duration);
  Routine FrameNextBtn();
  Routine BackLS_Btn();

  void Dressup_fun() { choose(Category::Dress); }
  void Shoes_fun() { choose(Category::Shoes); }
  void Necklace_fun() { choose(Category::Necklace); }
  void Glasses_fun() { choose(Category::Glasses); }
  void Wings_fun() { choose(Category::Wings); }
  void Tops_fun() { choose(Category::Tops); }
  void Hair_fun() { choose(Category::Hair); }
  void Tail_fun() { choose(Category::Tail); }
  void Crown_fun() { choose(Category::Crown); }

  Routine Dresses_Wait(Handle<Object> item);
  Routine Shoes_Wait(Handle<Object> item) { return land(Category::Shoes, std::move(item)); }
  Routine Necklace_Wait(Handle<Object> item) { return land(Category::Necklace, std::move(item)); }
  Routine Glasses_Wait(Handle<Object> item) { return land(Category::Glasses, std::move(item)); }
  Routine Wings_Wait(Handle<Object> item) { return unfold(Category::Wings, std::move(item), &heart_Helper2, &h2); }
  Routine Tops_Wait(Handle<Object> item) { return land(Category::Tops, std::move(item)); }
  Routine Hair_Wait(Handle<Object> item) { return land(Category::Hair, std::move(item)); }
  Routine Tail_Wait(Handle<Object> item) { return unfold(Category::Tail, std::move(item), &heart_Helper3, &h3); }
  Routine Crown_Wait(Handle<Object> item) { return land(Category::Crown, std::move(item)); }

  void choose(Category category);
  void change_body(Body body, Category chosen);
  void put_on(Category category, const std::string& item);
  void take_off(Category category);
  /// Saves a pick, or a clear with an empty item, and with a piece of either pair what the body wears besides, so that
  /// the next visit shows what this one does.
  void save(Category category, const std::string& item);
  Routine land(Category category, Handle<Object> item, double wait = 0.27);
  Routine unfold(Category category, Handle<Object> item, bool* heart_filled, bool* heart_settled);

  Object& layer(Category category) const { return find(layer_name(category, character_)); }
  Object& container(Category category) const { return find(container_name(category, character_)); }
  Handle<Object>& latest(Category category) { return this->*flight_of(category).latest; }
  /// What stands for a category now: its latest copy, or its layer before the first pick.
  Object& worn(Category category) { return latest(category) ? *latest(category) : layer(category); }

  /// 0 until the character has appeared, and for good when nobody was chosen.
  int character_ = 0;
  Handle<Object> Dress_Obj, Shoes_Obj, Necklace_Obj, Glasses_Obj, Wings_Obj, Tops_Obj, Hair_Obj, Tail_Obj, Crown_Obj;
  /// The hearts of the dress, the wings and the tail: filled, and settled.
  bool heart_Helper1 = false, heart_Helper2 = false, heart_Helper3 = false;
  bool h1 = false, h2 = false, h3 = false;
};

}  // namespace pyxo::salon
