/*
 * Runs a playtest script: a line is split into a command name and words, matched against a table,
 * and handed to a function that drives the `Player` or inspects the running game. Commands share
 * that one player and the game's global scene, clock and saved state, so each starts from what the
 * lines before it left behind. Anything that goes wrong below is thrown, and `run_script` turns it
 * into that line's answer and carries on with the next.
 */
#include "playtest/script.h"

#include <charconv>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/inspection.h"
#include "shell/game_state.h"

namespace pyxo::playtest {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

double rounded(double value) { return std::round(value * 1e4) / 1e4; }

Json text_or_null(const std::string& text) { return text.empty() ? Json() : Json(text); }

// The whole word has to be a number: "12px" is refused because parsing stops at the "p". The size
// test is negated so that "nan", which `from_chars` accepts, is refused too. The bound also keeps
// the cast of a frame count to `int` in range.
double number(const std::string& word) {
  constexpr double kLargest = 1e6;
  double value = 0;
  const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (fault != std::errc() || end != word.data() + word.size() || !(std::abs(value) <= kLargest)) {
    throw Stuck(fmt::format("\"{}\" is not a number of a usable size", word));
  }
  return value;
}

// Reads two words without a bounds check, relying on the count made in `carry_out`.
Vec2 place(const Words& words, std::size_t first) { return {number(words[first]), number(words[first + 1])}; }

Json describe(Object& object, const Survey& survey) {
  const auto* renderer = object.try_get<SpriteRenderer>();
  const auto* label = object.try_get<Label>();
  // An inner list that starts with a number, such as the scale, becomes a JSON array rather than a
  // key and value. A null "text" means no label, whereas a label with nothing in it gives "".
  return {{"path", unique_path(object)},
          {"x", rounded(object.world_position().x)},
          {"y", rounded(object.world_position().y)},
          {"scale", {rounded(object.scale().x), rounded(object.scale().y)}},
          {"visible", survey.depth_of(object) >= 0},
          {"pressable", reach_of(object, survey).possible()},
          {"sprite", renderer ? text_or_null(renderer->sprite_name()) : Json()},
          {"text", label ? Json(label->text) : Json()},
          {"action", text_or_null(first_action(object))}};
}

Json look(const Words& words) {
  Object* top = nullptr;
  if (!words.empty()) {
    const std::vector<Object*> matches = objects_matching(words[0]);
    if (matches.empty()) throw Stuck(fmt::format("there is no active object \"{}\"", words[0]));
    top = matches.front();
  }
  // One survey serves the whole list, so all objects are judged against the same view.
  const Survey survey(main_camera().view());
  Json objects = Json::array();
  for (Object* object : active_objects(top)) objects.push_back(describe(*object, survey));
  return objects;
}

/// A bare name that both objects have writes to both, and reads the one that is set.
Json state(const Words& words) {
  std::string* field = state_field(words[0]);
  if (!field) throw Stuck(fmt::format("the cross-scene state has no string \"{}\"", words[0]));
  std::string* namesake = state_field("GameManager." + words[0]);
  // With no namesake both pointers meet in one string, and the write and read below need no
  // special case.
  if (!namesake) namesake = field;
  if (words.size() > 1) *field = *namesake = words[1];
  return text_or_null(field->empty() ? *namesake : *field);
}

// A word that `parse_int` accepts is stored as an integer and any other as text. The answer is
// read back from the store after the commit, and is null for an absent key.
Json key(const Words& words) {
  if (words.size() > 1) {
    const std::optional<int> whole = parse_int(words[1]);
    saved().set(words[0], whole ? Saved::Value(*whole) : Saved::Value(words[1]));
    saved().commit();
  }
  const std::optional<Saved::Value> value = saved().find(words[0]);
  return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

Json events(Player& player) {
  Json list = Json::array();
  for (const Journal::Entry& entry : player.take_events()) {
    list.push_back({{"time", rounded(entry.time)}, {"kind", entry.kind}, {"text", entry.text}});
  }
  return list;
}

/// In stage pixels and in the main camera's world, so that a window can be driven along.
Json pointer(Player& player) {
  const Vec2 screen = player.pointer();
  // Stays null while there is no main camera.
  Json world;
  if (const Camera* camera = try_main_camera()) {
    const Vec2 place = camera->screen_to_world(screen);
    world = {rounded(place.x), rounded(place.y)};
  }
  return {{"screen", {rounded(screen.x), rounded(screen.y)}}, {"world", world}, {"held", player.pointer_held()}};
}

// Even passes go to the first point and odd ones to the second, four frames each. With 3 passes
// the pointer visits first, second, first, and the opening pass starts wherever it already was.
void rub(Player& player, const Words& words) {
  for (int pass = 0; pass < number(words[4]); ++pass) player.glide(place(words, pass % 2 == 0 ? 0 : 2), 4);
}

struct Command {
  std::string_view name;
  // Serves both as the usage text and as the source of the word limits in `carry_out`.
  std::string_view arguments;  ///< One word each; those in brackets may be left out.
  void (*run)(Player& player, const Words& words, Json& answer);
};

// clang-format off
constexpr Command kCommands[] = {
    {"load", "SCENE", [](Player& p, const Words& w, Json&) { p.load(w[0]); }},
    {"state", "FIELD [VALUE]", [](Player&, const Words& w, Json& answer) { answer["value"] = state(w); }},
    {"key", "NAME [VALUE]", [](Player&, const Words& w, Json& answer) { answer["value"] = key(w); }},
    {"wait", "SECONDS", [](Player& p, const Words& w, Json&) { p.wait(number(w[0])); }},
    {"until", "SCENE", [](Player& p, const Words& w, Json&) { p.until(w[0]); }},
    {"await", "OBJECT", [](Player& p, const Words& w, Json&) { p.await(w[0]); }},
    {"tap", "OBJECT", [](Player& p, const Words& w, Json&) { p.tap(w[0]); }},
    {"grab", "OBJECT", [](Player& p, const Words& w, Json&) { p.grab(w[0]); }},
    {"drag", "OBJECT X Y", [](Player& p, const Words& w, Json&) { p.drag(w[0], place(w, 1)); }},
    {"down", "X Y", [](Player& p, const Words& w, Json&) { p.down(place(w, 0)); }},
    {"move", "X Y", [](Player& p, const Words& w, Json&) { p.move(place(w, 0)); }},
    {"glide", "X Y FRAMES", [](Player& p, const Words& w, Json&) { p.glide(place(w, 0), static_cast<int>(number(w[2]))); }},
    {"rub", "X1 Y1 X2 Y2 PASSES", [](Player& p, const Words& w, Json&) { rub(p, w); }},
    {"up", "", [](Player& p, const Words&, Json&) { p.up(); }},
    {"look", "[OBJECT]", [](Player&, const Words& w, Json& answer) { answer["objects"] = look(w); }},
    {"events", "", [](Player& p, const Words&, Json& answer) { answer["events"] = events(p); }},
    {"expect-error", "TEXT", [](Player& p, const Words& w, Json&) { p.expect_error(w[0]); }},
    {"shot", "FILE", [](Player& p, const Words& w, Json&) { p.shoot(w[0]); }},
};
// clang-format on

Words arguments_from(std::istream& line) {
  Words words;
  // Skipping white space before testing for the end keeps trailing blanks from adding an empty
  // word.
  while (!line.eof() && !(line >> std::ws).eof()) {
    // `tap "Big Button"` yields one word; inside quotes a backslash escapes the next character.
    if (!(line >> std::quoted(words.emplace_back()))) throw Stuck("a double quote is not closed");
  }
  return words;
}

void carry_out(Player& player, const std::string& name, const Words& words, Json& answer) {
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Stuck(fmt::format("there is no command \"{}\"", name));
  // "FIELD [VALUE]" has one space and one bracket, so it takes at most 2 words and at least 1. The
  // table's functions index their words on the strength of this check.
  const auto most = command->arguments.empty() ? 0 : std::ranges::count(command->arguments, ' ') + 1;
  if (std::ssize(words) > most || std::ssize(words) < most - std::ranges::count(command->arguments, '[')) {
    throw Stuck(fmt::format("usage: {} {}", name, command->arguments));
  }
  command->run(player, words, answer);
}

}  // namespace

bool run_script(Player& player, std::istream& commands, std::ostream& answers) {
  bool all_well = true;
  for (std::string line; std::getline(commands, line);) {
    std::istringstream stream(line);
    std::string name;
    // Blank lines and # comments get no answer.
    if (!(stream >> name) || name.starts_with('#')) continue;

    // Keys keep their insertion order, so these placeholders fix the layout; scene and time are
    // filled in after the command, which may change both.
    Json answer{{"ok", true}, {"scene", nullptr}, {"time", nullptr}};
    try {
      carry_out(player, name, arguments_from(stream), answer);
    } catch (const std::exception& failure) {
      answer["ok"] = all_well = false;
      answer["error"] = failure.what();
    }
    answer["scene"] = scenes().current().name;
    answer["time"] = rounded(game_clock().real_time);
    answer["pointer"] = pointer(player);
    // Collected after every command, so an error appears beside the command that logged it, and
    // has to be announced on an earlier line. It fails the script but leaves this answer's "ok" as
    // it was.
    if (const std::vector<std::string> errors = player.take_unexpected_errors(); !errors.empty()) {
      answer["logged_errors"] = errors;
      all_well = false;
    }
    // Invalid UTF-8 is replaced because `dump` would otherwise throw, here outside the `try`. The
    // flush lets a program at the other end read this answer before sending its next command.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  // The last check matters for a script without commands, where no error has been collected yet.
  return all_well && player.take_unexpected_errors().empty();
}

}  // namespace pyxo::playtest
