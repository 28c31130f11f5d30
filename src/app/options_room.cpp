/*
 * Lays out the options room from a fixed table of object types and positions. The table is handed
 * to `placing`, which creates the objects in table order when the room is filled, so moving a row
 * changes creation order as well as the listing.
 */
#include "app/room_contents.h"
#include "assets/names.h"

namespace quibbins {

Room options_room() {
  // Static because the fill function keeps only a span of the table; a plain local would be gone
  // by the time the room is filled. Rows without a position use the default Point.
  static constexpr Placement kObjects[] = {
      // The controller moves the board, so it steps before everything that rides on it.
      {"options_drawer"},
      {"hout_obj"},
      {"musicbar_object2", {200, 742}},
      {"soundbar_object2", {200, 876}},
      {"reset_knop", {423, 1046}},
      {"reset_tutorials", {423, 1186}},
      {"credits_knop", {423, 1314}},
      {"back_knop", {970, 1800}},

      // The sky.
      {"small_cloud_obj", {120, 440}},
      {"small_cloud_obj", {900, 400}},
      {"cloud_obj", {700, 90}},
      {"Sugar_obj", {540, 250}},
      {"p_obj", {320, 440}},
      {"a_obj", {430, 452}},
      {"r_obj", {540, 456}},
      {"t_obj", {650, 452}},
      {"y_obj", {760, 440}},

      // The garden.
      {"makers_workbench", {656, 1032}},
      {"painters_easel", {346, 1426}},
      {"testers_playground", {692, 1728}},
      {"atoombank_obj", {250, 1770}},
      {"animal_prop", {160, 1722}},
      {"animal_prop2", {340, 1722}},
      {"worm_eyes_obj", {950, 982}},
      {"obj_leaf", {1000, 500}},
      {"old_small_leaf", {900, 850}},
      {"old_small_leaf", {1040, 870}},
  };
  return {.name = std::string(kOptionsRoom), .fill = placing(kObjects), .backdrop = Sprite::options_backdrop};
}

}  // namespace quibbins
