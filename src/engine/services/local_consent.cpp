/*
 * Keeps one saved choice and a list of waiting callbacks for each form, which is open while its
 * list has entries. An answer stores the choice and closes both forms at once.
 */
#include "engine/services/local_consent.h"

#include <utility>

#include "engine/core/mailbox.h"
#include "engine/store/saved.h"

namespace engine {
namespace {

constexpr const char* kKey = "analytics_consent";

void reply_later(ConsentProvider::Answer answer) {
  main_thread().post([answer = std::move(answer)] { answer(std::nullopt); });
}

}  // namespace

LocalConsent::LocalConsent() : choice_(saved().get_int(kKey)) {}

void LocalConsent::answer(bool accepted) {
  choice_ = accepted ? kAccepted : kDeclined;
  saved().set(kKey, choice_.load());
  for (auto* waiting : {&first_, &options_}) {
    // The lists are emptied here, so the forms count as closed before the posted replies run.
    for (Answer& closed : std::exchange(*waiting, {})) reply_later(std::move(closed));
  }
}

void LocalConsent::update(Answer answer) {
  main_thread().post([this] { updated_ = true; });
  reply_later(std::move(answer));
}

ConsentStatus LocalConsent::status() const {
  // A stored number other than these two counts as no choice.
  if (choice_ == kAccepted || choice_ == kDeclined) return ConsentStatus::Obtained;
  return updated_ ? ConsentStatus::Required : ConsentStatus::Unknown;
}

void LocalConsent::show_form_if_required(Answer closed) {
  // Once a choice is stored, the first form does not open again and the caller just gets its
  // reply.
  if (status() == ConsentStatus::Obtained) return reply_later(std::move(closed));
  first_.push_back(std::move(closed));
}

PrivacyOptionsRequirement LocalConsent::privacy_options_requirement() const {
  return status() == ConsentStatus::Unknown ? PrivacyOptionsRequirement::Unknown : PrivacyOptionsRequirement::Required;
}

}  // namespace engine
