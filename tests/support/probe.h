#pragma once

#include "shell/prelude.h"

namespace pyxo {

/// Writes what happens to it into a diary, and lets a test hook into its frames and its handler "poke".
class Probe : public Component {
 public:
  using Diary = std::vector<std::string>;

  explicit Probe(Diary& diary) : diary_(&diary) {}

  std::function<void()> each_frame;
  std::function<void()> when_poked;

  void note(std::string_view what) const { diary_->push_back(fmt::format("{} {}", object().name(), what)); }

  Handlers handlers() override { return {HANDLER(poke), HANDLER(count)}; }
  void poke() const {
    note("poked");
    if (when_poked) when_poked();
  }
  void count(int number) const { note(std::to_string(number)); }

  void on_frame() override {
    if (each_frame) each_frame();
  }
  void on_pointer_down() override { note("down"); }
  void on_pointer_up() override { note("up"); }

 private:
  Diary* diary_;
};

}  // namespace pyxo
