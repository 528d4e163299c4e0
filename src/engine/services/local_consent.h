#pragma once

#include <atomic>

#include "engine/services/services.h"

namespace engine {

/// Asks the player whether notes on play may be kept, and remembers the answer in the save. A component of the
/// game draws the form that is open and calls `answer`. House ads use no data, so either answer allows them.
class LocalConsent : public ConsentProvider {
 public:
  enum class Form { First, PrivacyOptions };

  LocalConsent();

  bool is_open(Form form) const { return !(form == Form::First ? first_ : options_).empty(); }
  void answer(bool accepted);
  /// May be asked from any thread.
  bool accepted() const { return choice_ == kAccepted; }

  void update(Answer answer) override;
  ConsentStatus status() const override;
  bool can_request_ads() const override { return status() == ConsentStatus::Obtained; }
  void show_form_if_required(Answer closed) override;
  void show_privacy_options(Answer closed) override { options_.push_back(std::move(closed)); }
  PrivacyOptionsRequirement privacy_options_requirement() const override;

 private:
  static constexpr int kAccepted = 1;
  static constexpr int kDeclined = 2;

  std::atomic<int> choice_;
  bool updated_ = false;
  /// Who is waiting for each form to close.
  std::vector<Answer> first_;
  std::vector<Answer> options_;
};

}  // namespace engine
