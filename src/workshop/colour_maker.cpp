/*
 * Adds the choice of a colour to the shared maker. A tap on a colour runs `choose`, which sends
 * the other bottles away and brings in the chosen one; dropping a bottle on the item box runs
 * `red_bottle_drag`, which settles the colour and pours it. Taps may follow each other faster than
 * the bottles move, so `choice_` numbers them, and a routine whose number is out of date stops.
 * `settled_` ends the choosing.
 */
#include "workshop/colour_maker.h"

namespace pyxo::workshop {

Handlers ColourMaker::handlers() {
  Handlers all = Maker::handlers();
  for (const Colour& colour : palette.colours) {
    // Keeps the colour's address, as `chosen_` does, so the palette's list must not be changed or
    // moved while these are in use.
    all.emplace_back(colour.handler, [this, &colour] { return choose(colour); });
  }
  return all;
}

DragTable ColourMaker::drag_table(std::vector<DragRow> rows) {
  for (const Colour& colour : palette.colours) {
    const auto on_drop = [this, &colour] {
      find("Bar").move_to({7.57, -0.61}, 0.3);
      red_bottle_drag(find(colour.bottle()));
    };
    // A bottle may be caught while the bar sends it in or out, and then goes on where it was going.
    const bool chosen = &colour == chosen_;
    const auto on_hold = [chosen, hint = colour.indicator()](Object& bottle, bool held) {
      MakerDrag::uncork(bottle, held);
      if (!held && !chosen) hint.put_away();
    };
    rows.push_back(
        {colour.bottle(), colour.indicator(), recipe.item_box, on_drop, on_hold, chosen ? kBottleRest : kBottleAway});
  }
  return {std::move(rows), {recipe.stirring.spoon}};
}

Routine ColourMaker::pour_and_bring_colours(const Ingredient& item) {
  co_await pour_in(item);
  co_await bring_colour_bar();
}

void ColourMaker::send_away_all_but(const Colour& staying) const {
  for (const Colour& colour : palette.colours) {
    if (&colour == &staying) continue;
    find(colour.bottle()).move_to(kBottleAway, 0.3).ease(Ease::Linear);
    // Its hint is put away and its tween killed too, so a bottle chosen earlier does not go on
    // bobbing off screen.
    colour.indicator().put_away();
    tweens().kill(colour.tween_id);
  }
}

Routine ColourMaker::choose(const Colour& colour) {
  if (settled_) co_return;
  // Tap red, then blue 0.1 seconds later: red holds 1 and blue 2. When red wakes after 0.3 seconds
  // it finds 2 and stops before moving its bottle in.
  const int choice = ++choice_;
  chosen_ = &colour;
  const Handle<Object> bottle = find(colour.bottle());
  send_away_all_but(colour);
  co_await seconds(0.3);

  if (choice != choice_) co_return;
  bottle->move_to(kBottleRest, 0.3).ease(Ease::Linear);
  run(entry());
  co_await seconds(0.3);

  // Checked again after the second wait, since another tap or a drop may have come while the
  // bottle slid in.
  if (choice != choice_) co_return;
  MakerDrag& drag = add_drag(*bottle);
  const Indicator hint = drag.indicator();
  hint.bob_to(0.47);
  // Caught on its way in, it bobs once it is let go, as after any grab.
  if (drag.held()) hint.put_away();
  color_name = colour.name;
}

void ColourMaker::red_bottle_drag(Object& bottle) {
  // The dropped bottle decides, whatever was tapped just before or is tapped from now on.
  const Colour& poured = *std::ranges::find(palette.colours, bottle.name(), &Colour::bottle);
  settled_ = true;
  // Makes the number held by any waiting `choose` out of date, so it cannot put a drag back on a
  // bottle or change the colour's name.
  ++choice_;
  // Set here as well, since a bottle can be dropped before its `choose` has got as far as naming
  // it.
  color_name = poured.name;
  // The poured bottle loses its drag too, so it cannot be caught again while it tips.
  for (const Colour& colour : palette.colours) MakerDrag::remove_from(find(colour.bottle()));
  send_away_all_but(poured);

  put_on(palette.layer);
  tip(bottle, kBottlePose, color_wait(bottle, poured));
}

Routine ColourMaker::color_wait(Handle<Object> ob, const Colour& colour) {
  co_await seconds(0.1);
  co_await pulse(ob);
  // The layer in the bowl grows, and a bottle that drains empties, over the same `kPourSeconds`;
  // neither is awaited, so both run beside the stream.
  find(palette.layer.object).scale_to(colour.full, kPourSeconds);
  if (colour.drains) ob->child(2).scale_y_to(0, kPourSeconds);
  co_await pour(ob->child(3), "Bottle_Sound");
  co_await set_upright(ob, 0.3, 0.2);
  ob->move_to({-6.18, -1.23}, 0.3).ease(Ease::Linear);
  // Outlasts the bottle's exit of 0.3 seconds, so the next step begins with it gone.
  co_await seconds(0.5);
  co_await after_colour();
}

}  // namespace pyxo::workshop
