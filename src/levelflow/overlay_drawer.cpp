/*
 * Draws the level's top layer in paint order, where a later call covers an earlier one. The name
 * lies under the opening fade; the item counts follow, then the dark layer of a win, and last the
 * win panel, which so stays bright.
 */
#include "levelflow/overlay_drawer.h"

#include <algorithm>

#include "board/item_icon.h"
#include "levelflow/layers.h"
#include "levelflow/types.h"

namespace quibbins {

void obj_drawer_nietverwijderen::on_create() {
  depth = depths::kOverlay;
  // global outlives the level, so the dark layer of an earlier win would otherwise cover this one
  // from its start.
  global.blackwin = false;
}

void obj_drawer_nietverwijderen::on_step() {
  name_alpha_ = global.pause ? name_alpha_ + 0.01 : 0;
  win_panel.step(global);
}

void obj_drawer_nietverwijderen::on_draw(Canvas& canvas) {
  if (drawlevelname) {
    const Point title{world.view.centre().x, world.view.y + 470};
    // The pictures are opaque once name_alpha_ passes a third, while the text takes about 100
    // paused steps.
    canvas.sprite(Sprite::menu_meadow, {title.x, world.view.box().bottom}, {.alpha = 3 * name_alpha_});
    canvas.sprite(Sprite::title_ribbon, title, {.alpha = 3 * name_alpha_});
    canvas.text(Font::Level_Font, global.levelname, title, {.alpha = name_alpha_});
  }

  canvas.rectangle(world.view.box(), kBlack, fade_in_);
  approach(fade_in_, 0, 0.1);

  for (const ItemIcon& icon : world.all<ItemIcon>()) {
    // Beside the icon and growing with it. A long count shrinks to fit its pocket of the tray.
    const std::string count = number_text(icon.kind.count(global));
    // A count 60 wide is drawn at 84 / 60 = 1.4, and one 40 wide at the cap of 1.7.
    const double size = std::min(1.7, 84 / text_width(Font::font_options, count));
    canvas.text(Font::font_options, count, icon.position() + Point{130, 8} * icon.xscale,
                {.scale = size * icon.xscale});
  }

  if (global.blackwin) canvas.rectangle(world.view.box(), kBlack, 0.7);
  win_panel.draw(canvas, global);
}

void add_overlay_types(Registry& types) {
  types.add<obj_drawer_nietverwijderen>("obj_drawer_nietverwijderen");
}

}  // namespace quibbins
