#pragma once

#include <string>

namespace pyxo {

/// The pages that the game can open in the browser. Their addresses are in the settings.
enum class Link { StorePage, FixedStorePage, Publisher, SecondPublisher, MenuPrivacy, SplashPrivacy };

std::string address_of(Link link);
void open_link(Link link);

}  // namespace pyxo
