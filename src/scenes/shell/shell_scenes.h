#pragma once

#include "engine/services/local_consent.h"
#include "shell/prelude.h"

namespace pyxo::scenery {

void splash(Object& scene);
void main_menu(Object& scene);
void hub(Object& scene);
void loading(Object& scene);
void update_screen(Object& scene);

/// Draws the house ads over every scene. Built once, under an object that survives.
void ad_overlay(Object& parent);
/// Shows while the consent service has that form open. `privacy_policy` is the action of its link.
void consent_form(Object& ui, LocalConsent::Form form, Action privacy_policy);
void rate_us_panel(Object& ui);

}  // namespace pyxo::scenery
