#pragma once

#include "salon/studio.h"

namespace pyxo::salon {

/// Makes up the chosen character's face. Eyebrows, blush and stickers show at once; a lipstick or an eye shadow lies
/// under cover pieces that look like bare skin, until a `Masking_Script` has rubbed enough of them away.
class MakeUp_Script : public Studio {
 public:
  static constexpr int kLipstickThreshold = 48;
  static constexpr int kEyeShadowThreshold = 79;
  static constexpr float kStickerScale = 0.83871F;
  static inline const Slides kSlides{{{-52, -9}, {331, -9}}, {{-4.922, -0.1}, {-7.07, -0.24}}};
  static inline const Slide kLipstickSlide{{2.47, -1.55}, {2.47, -6.14}};
  static inline const Slide kBrushSlide{{2.83, -1.18}, {2.83, -6.7}};

  // Where the finale takes the frame and the two containers of cover pieces, and how large it leaves them.
  static inline const Vec3 kFramePlace{0.123352, -0.03112, -0.040313};
  static inline const Vec2 kFrameScale{0.7240664, 0.7878243};
  static inline const Vec3 kCoversPlace{0.13877, -0.022315, -0.040313};
  static constexpr float kCoversScale = 0.5504885F;
  static constexpr float kCartoonScale = 0.4249482F;

  Handle<Object> HalfChar1, HalfChar2, HalfChar3, HalfChar4;
  /// A tool shows its colour on its child 0, and on its child 1's child 0.
  Handle<Object> HD_Lipstick, EyeShadowBrush;
  /// The parents of the cover pieces.
  Handle<Object> LipsMasking, ES_Masking;
  /// Has a set of lipsticks for each character.
  Handle<Object> Lipstick_Panel;
  /// The lists of the fourth panel, by character, and of the fifth.
  std::vector<Handle<ScrollView>> Lipstick_ScrollPanel;
  Handle<ScrollView> Sticker_Panelscroll;
  std::vector<Vec2> BlushOn_Pos, EyeBrow_Pos;

  /// The pieces rubbed away: off the lips since the last choice, and off the eyelids since the scene began.
  int Count = 0;
  int Count2 = 0;
  /// The lipstick is done; the eye shadow is done.
  bool helper = false;
  bool helper1 = false;
  bool Char1_Helper = false, Char2_Helper = false, Char3_Helper = false, Char4_Helper = false;

  Handle<Object>& half_body(int character) {
    return *std::array{&HalfChar1, &HalfChar2, &HalfChar3, &HalfChar4}.at(character - 1);
  }
  bool& brush_held(int character) {
    return *std::array{&Char1_Helper, &Char2_Helper, &Char3_Helper, &Char4_Helper}.at(character - 1);
  }

  void on_start() override { run(Start()); }
  void on_frame() override;
  Handlers handlers() override;

 private:
  Routine Start();
  void Saving_Work();
  void MainPanel_Btn();
  void Lipstick_fun();
  void EyeShadow_fun();
  void EyeBrows_fun();
  void BlushOn_fun();
  void Stickers_fun();
  void LoseIt_fun();
  Routine FrameNextBtn();
  Routine BackLS_Btn();

  Routine EyeShadow_Wait() { return give_heart(&heart_Helper1); }
  Routine BlushOn_Wait() { return give_heart(&heart_Helper2); }
  Routine EyeBrow_Wait() { return give_heart(&heart_Helper3); }
  Routine Stickers_Wait();
  Routine give_heart(bool* given);

  Object& layer(int index) { return half_body(character_)->child(index); }
  /// Puts a sprite on a layer, and saves its name under the stem's key unless it is missing.
  Object& apply(int index, const std::string& path, std::string_view key_stem);
  void forget(std::string_view key_stem) const;
  void follow_blink();
  void copy_into_frame();

  /// 0 when nobody was chosen.
  int character_ = 0;
  bool heart_Helper1 = false, heart_Helper2 = false, heart_Helper3 = false;
  RoutineHandle sticker_pop_;
  /// What the finale has copied, and its copies of the covers.
  Handle<Object> Instant_Char1, Instant_Char2, Instant_Char3, Instant_Char4, Instant_LipMasking, Instant_ESMasking;
  Handle<Object> Obj_LipsMasking, Obj_ESMasking;
};

}  // namespace pyxo::salon
