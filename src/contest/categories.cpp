/*
 * Holds the table of everything the doll can wear or show, and the lookups into it. Each category
 * ties a panel and its stock to one or more layers, and each layer ties a place on the doll to its
 * sprites, the name of what is worn there and the layers it hides. The table refers to fields of
 * the closet, wardrobe, game state and toggle memories by member pointer, so it holds no state of
 * its own and one loop can serve all garments. It is built once, and the lookups hand out
 * references or pointers into it.
 */
#include "contest/categories.h"

namespace pyxo::contest {
namespace {

using C = Closet;
using G = GameManager;
using M = ToggleMemories;
using W = Wardrobe;
using Naming = Layer::Naming;
constexpr auto kBoughtOnly = Category::Keys::BoughtOnly;
// Most rows leave this out and take the member's default. Eyes and coats have to spell it out,
// because their icon comes after it and the fields are filled by position.
constexpr auto kEither = Category::Keys::Either;

// clang-format off
#define STOCK(array) {#array, []() -> std::span<std::string> { return GameManager::Instance().array; }}

// A layer reads: its name, the rival's, sprites, worn name, toggle memory, what it hides, what it hides on the rival,
// positions, naming, whether it sparkles. No garment lists the hair: while a hijab is worn, that is hidden already.
std::vector<Category> make_categories() {
  // Layer names must be unique over the whole table, since the lookups by name stop at the first
  // match, and the hiding lists use these same names. Hiding need not be mutual: a scarf hides the
  // dress, but a dress does not list the scarf. Skin, eyes and coat have two layers each, with a
  // worn name for each layer; the coat's hiding list stands on its back layer alone. STOCK takes
  // the stock's name from the member's own spelling, so renaming the member changes that text too,
  // and it reads the list anew at each call.
  return {
    {Kind::Background, "PanelBackground", Zoom::Body, &C::background_panel,
     {"background", [] { return std::span<std::string>(); }},
     {{"Bg", "", &W::background_array, &G::background_name}}, kBoughtOnly},
    {Kind::Underwear, "PanelUnderwear", Zoom::Body, &C::underwear_panel, STOCK(underwear),
     {{"underwear", "UnderWear", &W::underwear_array, &G::underwear_name}}, kBoughtOnly},
    {Kind::Skin, "PanelSkin", Zoom::Body, &C::skin_panel, STOCK(skin),
     {{"body", "Body", &W::Body_array, &G::skin_name, {}, {}, {}, {}, Naming::Body, false},
      {"face", "Face", &W::Face_array, &G::skin_name1, {}, {}, {}, {}, Naming::Face}}, kBoughtOnly, &C::skin_icon},

    {Kind::Hair, "PanelHair", Zoom::Face, &C::hair_panel, STOCK(hair),
     {{"hair", "Hair", &W::hair_array, &G::hair_name, &M::hair_save, {"hijab"}}}},
    {Kind::Irises, "PanelIrises", Zoom::Face, &C::irises_panel, STOCK(irises),
     {{"irises", "Irises", &W::irises_array, &G::irises_name}}},
    {Kind::Eyes, "PanelEyes", Zoom::Face, &C::eyes_panel, STOCK(eyes),
     {{"eyes_front", "Eyes_Front", &W::Eyesfront_array, &G::eyes_name, {}, {}, {}, {}, Naming::Front, false},
      {"eyes_back", "Eyes_Back", &W::Eyesback_array, &G::eyes_name1, {}, {}, {}, {}, Naming::Back}},
     kEither, &C::Eyes_icon},
    {Kind::Brows, "PanelBrows", Zoom::Face, &C::brows_panel, STOCK(brows),
     {{"brows", "Brows", &W::brows_array, &G::brows_name}}},
    {Kind::Lips, "PanelLips", Zoom::Face, &C::lip_panel, STOCK(lip),
     {{"lips", "Lips", &W::lips_array, &G::lips_name}}},
    {Kind::Blush, "PanelBlush", Zoom::Face, &C::blush_panel, STOCK(blush),
     {{"blush", "Blush", &W::blush_array, &G::blush_name, &M::blush_save}}},
    {Kind::Glasses, "PanelGlasses", Zoom::Face, &C::glasses_panel, STOCK(glasses),
     {{"glasses", "Glasses", &W::glasses_array, &G::glasses_name, &M::glasses_save}}},
    {Kind::Earrings, "PanelEarrings", Zoom::Face, &C::earrings_panel, STOCK(earings),
     {{"earrings", "Earrings", &W::earings_array, &G::earing_name, &M::earring_save, {"hijab"}}}},
    {Kind::Facedecor, "PanelFacedecor", Zoom::Face, &C::facedecor_panel, STOCK(facedecor),
     {{"facedecor", "Facedecor", &W::facedecor_array, &G::fdecor_name, &M::facedecor_save, {}, {}, &C::facedecor_pos}}},
    {Kind::Hat, "PanelHat", Zoom::Face, &C::hat_panel, STOCK(hat),
     {{"hat", "Hat", &W::hat_array, &G::hat_name, &M::hat_save, {}, {}, &C::hat_pos}}},

    {Kind::Necklace, "PanelNecklace", Zoom::Neck, &C::necklace_panel, STOCK(necklace),
     {{"necklace", "Necklace", &W::necklace_array, &G::necklace_name, &M::necklace_save, {"scarf"}}}},
    {Kind::Scarf, "PanelScarf", Zoom::Body, &C::scarf_panel, STOCK(scarf),
     {{"scarf", "Scarf", &W::scarf_array, &G::scarf_name, &M::scarf_save, {"hijab", "necklace", "dress", "top"}}}},
    {Kind::Gloves, "PanelGloves", Zoom::Body, &C::gloves_panel, STOCK(gloves),
     {{"gloves", "Gloves", &W::gloves_array, &G::glove_name, &M::gloves_save, {"braceletright", "braceletleft"}}}},
    {Kind::BraceletLeft, "PanelBraceletLeft", Zoom::LeftWrist, &C::braceletleft_panel, STOCK(Bracelet_left),
     {{"braceletleft", "Braceletleft", &W::bracelet_array1, &G::bracelet1_name, &M::bracelet_save, {"gloves"}}}},
    {Kind::BraceletRight, "PanelBraceletRight", Zoom::RightWrist, &C::braceletright_panel, STOCK(Bracelet_right),
     {{"braceletright", "Braceletright", &W::bracelet_array2, &G::bracelet2_name, &M::bracelet1_save, {"gloves"}}}},
    {Kind::LeftHandBag, "PanelLefthandbag", Zoom::Body, &C::lefthandbag_panel, STOCK(Lefthand_bag),
     {{"lefthandbag", "Lefthandbag", &W::bag_array1, &G::bag1_name, &M::handbag_save}}, kBoughtOnly},
    {Kind::RightHandBag, "PanelRighthandbag", Zoom::Body, &C::righthandbag_panel, STOCK(Righthand_bag),
     {{"righthandbag", "Righthandbag", &W::bag_array2, &G::bag2_name, &M::handbag1_save}}, kBoughtOnly},
    {Kind::LeftShoulderBag, "PanelLeftshoulderbag", Zoom::Body, &C::shoulderleftbag_panel, STOCK(shoulder_left),
     {{"shoulderleftbag", "Shoulderleftbag", &W::bag_array3, &G::bag3_name, &M::shoulderbag_save,
       {"shoulderrightbag"}, {}, &C::shoulderbag_pos}}},
    {Kind::RightShoulderBag, "PanelRightshoulderbag", Zoom::Body, &C::shoulderrightbag_panel, STOCK(shoulder_right),
     {{"shoulderrightbag", "Shoulderrightbag", &W::bag_array4, &G::bag4_name, &M::shoulderbag1_save,
       {"shoulderleftbag"}, {}, &C::shoulderbag1_pos}}},
    {Kind::Hijab, "PanelHijab", Zoom::Body, &C::hijab_panel, STOCK(hijab),
     {{"hijab", "Hijab", &W::hijab_array, &G::hijab_name, &M::hijab_save,
       {"hair", "earrings", "necklace", "scarf", "hat", "facedecor"}, "Hair"}}, kBoughtOnly},

    {Kind::Dress, "PanelDresses", Zoom::Body, &C::dress_panel, STOCK(dress),
     {{"dress", "Dress", &W::dress_array, &G::dress_name, &M::dress_save,
       {"top", "tunic", "pants", "skirt", "coat_front", "coat_back", "jacket"}, {}, &C::dress_pos}}},
    {Kind::Top, "PanelTops", Zoom::Body, &C::tops_panel, STOCK(top),
     {{"top", "Top", &W::tops_array, &G::top_name, &M::top_save,
       {"tunic", "dress", "coat_front", "coat_back", "jacket"}, "Dress", &C::top_pos}}},
    {Kind::Tunic, "PanelTunics", Zoom::Body, &C::tunic_panel, STOCK(tunic),
     {{"tunic", "Tunic", &W::tunics_array, &G::tunic_name, &M::tunic_save,
       {"top", "dress", "skirt", "pants", "jacket", "coat_front", "coat_back"}, "Dress"}}},
    {Kind::Skirt, "PanelSkirts", Zoom::Body, &C::skirt_panel, STOCK(skirt),
     {{"skirt", "Skirt", &W::skirts_array, &G::skirt_name, &M::skirt_save,
       {"pants", "dress", "tunic"}, "Dress", &C::skirt_pos}}},
    {Kind::Jacket, "PanelJackets", Zoom::Body, &C::jacket_panel, STOCK(jacket),
     {{"jacket", "Jacket", &W::jackets_array, &G::jackets_name, &M::jacket_save,
       {"coat_front", "coat_back", "skirt", "tunic", "dress"}, "Dress"}}},
    {Kind::Coat, "PanelCoats", Zoom::Body, &C::coat_panel, STOCK(coat),
     {{"coat_front", "Coat_Front", &W::CoatFront_array, &G::coat_name, &M::coat_save, {}, {}, {}, Naming::Front},
      {"coat_back", "Coat_Back", &W::CoatBack_array, &G::coat_name1, &M::coat1_save,
       {"jacket", "skirt", "tunic"}, "Dress", {}, Naming::Back}}, kEither, &C::coat_icon},
    {Kind::Pants, "PanelPants", Zoom::Body, &C::pants_panel, STOCK(pant),
     {{"pants", "Pants", &W::pants_array, &G::pants_name, &M::pant_save, {"skirt", "dress"}}}},
    {Kind::Tights, "PanelTights", Zoom::Body, &C::tight_panel, STOCK(tight),
     {{"tight", "Tight", &W::tights_array, &G::tights_name, &M::tight_save}}},
    {Kind::Socks, "PanelSocks", Zoom::Body, &C::socks_panel, STOCK(sock),
     {{"sock", "Sock", &W::socks_array, &G::socks_name, &M::sock_save}}},
    {Kind::Shoes, "PanelShoes", Zoom::Body, &C::shoes_panel, STOCK(shoe),
     {{"shoe", "Shoe", &W::shoes_array, &G::shoe_name}}},
  };
}

#undef STOCK
// clang-format on

}  // namespace

// Turns the name of a shop icon into the name of the sprite for this layer. For an icon called 3,
// the body layer gives b_3, the face f_3, a front layer 3_f and a back layer 3_b. This is how one
// icon can dress both layers of a two-layer category.
std::string Layer::sprite_name_for(std::string_view icon) const {
  constexpr std::string_view kEnding = "_icon";
  switch (naming) {
    case Naming::Body: return fmt::format("b_{}", icon);
    case Naming::Face: return fmt::format("f_{}", icon);
    case Naming::Front: return fmt::format("{}_f", icon);
    case Naming::Back: return fmt::format("{}_b", icon);
    // Leaves the switch for the shared return below, which cuts the ending off.
    case Naming::WithoutIcon: break;
  }
  // An icon called hat_5_icon gives hat_5. A name without the ending gives an empty string, which
  // callers must expect as the sign that there is no sprite name.
  return icon.ends_with(kEnding) ? std::string(icon.substr(0, icon.size() - kEnding.size())) : "";
}

const std::vector<Category>& categories() {
  // Built on the first call and never changed afterwards, so references and pointers into it stay
  // good until the program ends.
  static const std::vector<Category> kAll = make_categories();
  return kAll;
}

// The result of the search is used unchecked, so each Kind passed in must have a row in the table.
// A new Kind needs its row before anything asks for it.
const Category& category(Kind kind) { return *std::ranges::find(categories(), kind, &Category::kind); }

// An unknown panel is an ordinary answer here and gives null, so the caller has to check, unlike
// the lookup by layer name, which throws.
const Category* category_of_panel(std::string_view panel) {
  const auto found = std::ranges::find(categories(), panel, &Category::panel);
  return found == categories().end() ? nullptr : &*found;
}

// Finds the category that owns a layer, so coat_back leads to the coat just as coat_front does.
// The match is exact and looks at the doll's own names, not the rival's: hair is found, Hair
// throws Missing.
const Category& category_of_layer(std::string_view name) {
  for (const Category& each : categories()) {
    if (std::ranges::count(each.layers, name, &Layer::name) > 0) return each;
  }
  throw Missing(fmt::format("the doll has no layer \"{}\"", name));
}

const Layer& layer_named(std::string_view name) {
  // The category was chosen because it has a layer of this name, so the second search cannot fail;
  // an unknown name has already thrown.
  return *std::ranges::find(category_of_layer(name).layers, name, &Layer::name);
}

// Empties the worn name of each layer in the table, so a new garment is covered as soon as it has
// a row. The toggle memories and the sprites on show are not touched here.
void clear_worn_names() {
  GameManager& state = GameManager::Instance();
  for (const Category& each : categories()) {
    // The member pointer picks the field of the game state, so the coat's two layers clear
    // coat_name and coat_name1 in turn.
    for (const Layer& layer : each.layers) (state.*layer.worn).clear();
  }
  // No layer in the table points to these two names, so the loop misses them and they have to be
  // cleared by hand.
  state.hair_name1.clear();
  state.muslimdress_name.clear();
}

}  // namespace pyxo::contest
