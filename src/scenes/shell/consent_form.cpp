/*
 * Shows a privacy question in a popup and passes the answer to the local consent service. The
 * buttons only record the answer; the component reads the service every frame and opens or closes
 * the popup to match.
 */
#include "scenes/kit/kit.h"
#include "scenes/shell/shell_scenes.h"

namespace pyxo::scenery {
namespace {

// Sits on the popup's parent, so it keeps running while the popup is inactive and can open it
// again.
class ConsentForm : public Component {
 public:
  LocalConsent* consent = nullptr;
  LocalConsent::Form form{};
  Handle<Object> popup;
  // Stays empty unless the form is `PrivacyOptions`, hence the check in `on_frame`.
  Handle<Label> present_answer;

  void on_frame() override {
    popup->set_active(consent->is_open(form));
    if (present_answer) present_answer->text = consent->accepted() ? "The diary is on." : "The diary is off.";
  }

  // The buttons reach these handlers by name, so a renamed method needs its `call` string changed
  // too.
  Handlers handlers() override { return {HANDLER(accept), HANDLER(decline)}; }
  void accept() const { consent->answer(true); }
  void decline() const { consent->answer(false); }
};

}  // namespace

void consent_form(Object& ui, LocalConsent::Form form, Action privacy_policy) {
  auto* consent = dynamic_cast<LocalConsent*>(services().consent.get());
  if (!consent) return;  // Any other provider draws its own form.

  auto& view = ui.add_child("ConsentForm").add<ConsentForm>();
  const kit::Popup popup = kit::popup(view.object(), "Form", "Your privacy", {7, 4.4});
  // `on_frame` uses `consent` and `popup` unchecked, so both must be set before the first frame.
  view.consent = consent;
  view.form = form;
  view.popup = popup.root;

  Object& card = popup.card;
  kit::image(card, "Picture", "Shell/Diary", {-2.35, 0.4});
  kit::paragraph(
      card, "Text",
      "Your coins and progress are saved on this device.\n\nMay the game also keep a diary of what you start "
      "and finish, which ads you see, and when? It stays in a file on this device, and nothing is sent anywhere.",
      {0.95, 0.45}, 4.3);
  if (form == LocalConsent::Form::PrivacyOptions) {
    view.present_answer = kit::label(card, "Answer", "", {-2.35, -0.68}, 0.19).get<Label>();
  }
  kit::pill_button(card, "Consent_Policy", "Shield", "Policy", Hue::Sky, {-2.2, -1.5}, 1.9, std::move(privacy_policy));
  kit::pill_button(card, "Consent_Decline", "Cross", "No", Hue::Lilac, {0.1, -1.5}, 1.9, call(view, "decline"));
  kit::pill_button(card, "Consent_Accept", "Tick", "Yes", Hue::Mint, {2.2, -1.5}, 1.9, call(view, "accept"));
}

}  // namespace pyxo::scenery
