/*
 * Hands web addresses to the device's browser after a check of their scheme.
 */
#include "engine/services/services.h"

#include "engine/core/journal.h"
#include "engine/core/text.h"

namespace engine {

void open_url(const std::string& url) {
  const std::string lower = lower_case(url);
  if (!lower.starts_with("https://") && !lower.starts_with("http://")) {
    return log::warning("\"{}\" is not an http or https address and is not opened", url);
  }
  Journal::note("link", url);
  services().device->browse(url);
}

}  // namespace engine
