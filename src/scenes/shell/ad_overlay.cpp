#include "engine/services/house_ads.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/shell_scenes.h"

namespace pyxo::scenery {
namespace {

struct HouseCard {
  const char* mode;
  const char* name;
  const char* slogan;
  Color tint;
};

const HouseCard& card_numbered(int number) {
  static const HouseCard cards[] = {
      {"Workshop", "Makeup Workshop", "Mix your own cosmetics!", rgb(0xffc9e0)},
      {"Puzzle", "Colour Sort", "Pour, sort and spray!", rgb(0xc3ecff)},
      {"Salon", "Beauty Salon", "Four friends to dress up!", rgb(0xe0d0ff)},
      {"Restaurant", "Fast Food", "Cook for hungry guests!", rgb(0xffe0b0)},
      {"Painting", "Painting", "Paint whatever you like!", rgb(0xc4f4e2)},
      {"Contest", "Fashion Contest", "Win the runway!", rgb(0xffd2f0)},
      {"Christmas", "Christmas Makeover", "Get ready for the party!", rgb(0xcdf0e8)},
  };
  return cards[number % std::size(cards)];
}

/// Shows whatever `HouseAds` says is to be seen. Each of its three views has a "Picture", a "Name" and a "Slogan".
class AdOverlay : public Component {
 public:
  /// Real seconds after a full-screen ad in which presses go nowhere. An ad that ends by itself would otherwise
  /// hand a press aimed at its cross to the button beneath, and some scenes have one there.
  static constexpr double kGuardSeconds = 0.4;

  HouseAds* ads = nullptr;
  Handle<Object> banner;
  Handle<Object> rectangle;
  Handle<Object> full_screen;
  Handle<Object> guard;

  Handlers handlers() override { return {HANDLER(close)}; }
  void close() const { ads->close(); }

  // Following each change at once matters where an ad is taken down late in a frame: the loading scene does so in
  // the frame that asks for the next scene, which would otherwise be drawn at first with the ad over it.
  void on_start() override {
    ads->view_changed.subscribe(*this, [this] {
      if (live()) follow();
    });
  }
  // The full-screen ad's countdown and sway move with the clock.
  void on_frame() override { follow(); }

 private:
  double guarded_until_ = 0;

  void follow() {
    const std::optional<HouseAds::Banner> strip = ads->banner();
    const bool standard = strip && strip->size == BannerSize::Standard;
    banner->set_active(standard);
    rectangle->set_active(strip && !standard);
    if (strip) {
      Object& view = standard ? *banner : *rectangle;
      const float y = (kit::kStageSize.y - view.get<Image>().size->y) / 2;
      present(view.set_position({0, strip->position == BannerPosition::Top ? y : -y}), strip->card);
    }

    const std::optional<HouseAds::FullScreen>& ad = ads->full_screen();
    full_screen->set_active(ad.has_value());
    if (ad) present_full_screen(*ad);
    const double now = game_clock().real_time;
    if (ad) guarded_until_ = now + kGuardSeconds;
    guard->set_active(now < guarded_until_);
  }

  static void present(Object& view, int number) {
    const HouseCard& card = card_numbered(number);
    view.renderer().color = card.tint;
    view.child("Picture").renderer().sprite = load_sprite(fmt::format("Mode/{}", card.mode));
    view.child("Name").get<Label>().text = card.name;
    view.child("Slogan").get<Label>().text = card.slogan;
  }

  void present_full_screen(const HouseAds::FullScreen& ad) const {
    present(*full_screen, ad.card);
    const double left = ad.ends - game_clock().real_time;
    full_screen->child("Picture").set_rotation(static_cast<float>(3 * std::sin(left * 2.5)));
    Object& countdown = full_screen->child("Countdown").set_active(ad.format == AdFormat::RewardedVideo);
    countdown.child("Fill").get<Image>().fill = static_cast<float>(1 - left / HouseAds::kRewardedSeconds);
    countdown.child("Seconds").get<Label>().text = std::to_string(static_cast<int>(std::ceil(left - 0.001)));
  }
};

Object& banner_view(Object& parent) {
  Object& view = kit::image(parent, "Ad_Banner", "Shell/AdCard", {}, Vec2(470, 64) / 120.F);
  kit::image(view, "Picture", "", {-1.55, 0}).set_scale(0.19);
  kit::label(view, "Name", "", {0.05, 0.09}, 0.2);
  kit::label(view, "Slogan", "", {0.05, -0.12}, 0.14);
  kit::image(view, "Mark", "Shell/AdMark", {1.66, 0});
  return view;
}

Object& rectangle_view(Object& parent) {
  Object& view = kit::image(parent, "Ad_Rectangle", "Shell/AdCard", {}, Vec2(300, 250) / 120.F);
  kit::image(view, "Picture", "", {0, 0.27}).set_scale(0.56);
  kit::label(view, "Name", "", {0, -0.58}, 0.22);
  kit::label(view, "Slogan", "", {0, -0.82}, 0.15);
  kit::image(view, "Mark", "Shell/AdMark", {0.96, 0.82});
  return view;
}

Object& full_screen_view(Object& parent, AdOverlay& overlay) {
  Object& view = kit::panel(parent, "Ad_FullScreen", {}, kit::kStageSize, "Shell/AdRays");
  kit::image(view, "Picture", "", {0, 0.65}).set_scale(1.45);
  kit::title(view, "Name", "", {0, -1.45}, 0.58);
  kit::label(view, "Slogan", "", {0, -2.02}, 0.3);
  kit::image(view, "Mark", "Shell/AdMark", kit::kTopLeft).set_scale(1.6);
  Object& countdown = kit::fill_bar(view, "Countdown", {0, -2.58}, 4);
  kit::title(countdown, "Seconds", "", {-2.4, 0.01}, 0.4);
  kit::image(countdown, "Reward", "Shell/Present", {2.3, 0.05}).set_scale(0.34);
  kit::round_button(view, "Ad_Close", "Cross", Hue::Lilac, kit::kTopRight, call(overlay, "close"));
  return view;
}

}  // namespace

void ad_overlay(Object& parent) {
  auto* ads = dynamic_cast<HouseAds*>(services().ads.get());
  if (!ads) return;  // Any other provider draws its own ads.

  Object& canvas = kit::canvas(parent, "Ads", "Overlay");
  canvas.ignore_pause();
  auto& overlay = canvas.add<AdOverlay>();
  overlay.ads = ads;
  overlay.banner = banner_view(canvas).set_active(false);
  overlay.rectangle = rectangle_view(canvas).set_active(false);
  Object& guard = canvas.add_child("Ad_Guard");
  guard.add<Widget>(kit::kStageSize);
  overlay.guard = guard.set_active(false);
  overlay.full_screen = full_screen_view(canvas, overlay).set_active(false);
}

}  // namespace pyxo::scenery
