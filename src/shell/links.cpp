/*
 * Looks up the address of each page in the settings and opens it in the browser.
 */
#include "shell/links.h"

#include "engine/services/services.h"
#include "engine/services/settings.h"

namespace pyxo {
namespace {

std::string setting(std::string_view name) {
  const auto entry = engine::settings().links.find(name);
  // A name missing from the settings gives an empty string and not an error.
  return entry == engine::settings().links.end() ? std::string() : entry->second;
}

}  // namespace

std::string address_of(Link link) {
  switch (link) {
    // The only address joined from two settings: the store's entry comes first and the game's
    // identifier is appended to it.
    case Link::StorePage: return setting("store") + engine::settings().identifier;
    case Link::FixedStorePage: return setting("fixed_store_page");
    case Link::Publisher: return setting("publisher");
    case Link::SecondPublisher: return setting("second_publisher");
    case Link::MenuPrivacy: return setting("menu_privacy");
    case Link::SplashPrivacy: return setting("splash_privacy");
  }
  // Reached only by a value outside the enumeration, as each named link returns above.
  return {};
}

void open_link(Link link) { engine::open_url(address_of(link)); }

}  // namespace pyxo
