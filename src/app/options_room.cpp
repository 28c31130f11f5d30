#include "app/room_contents.h"
#include "assets/names.h"

namespace quibbins {

Room options_room() {
  static constexpr Placement kObjects[] = {
      {"options_drawer"},
      {"hout_obj"},
      {"musicbar_object2", {200, 860}},
      {"soundbar_object2", {200, 1010}},
      {"reset_knop", {410, 1200}},
      {"reset_tutorials", {410, 1360}},
      {"credits_knop", {410, 1510}},
      {"back_knop", {130, 1790}},

      {"cloud_obj", {160, 90}},
      {"small_cloud_obj", {60, 420}},
      {"small_cloud_obj", {700, 60}},
      {"atoombank_obj", {950, 440}},
      {"Sugar_obj", {540, 250}},
      {"p_obj", {370, 430}},
      {"a_obj", {462, 430}},
      {"r_obj", {544, 430}},
      {"t_obj", {616, 430}},
      {"y_obj", {696, 430}},
      {"worm_eyes_obj", {985, 1130}},
      {"animal_prop", {380, 1800}},
      {"animal_prop2", {970, 1480}},
      {"obj_leaf", {900, 100}},
      {"obj_leaf", {1000, 700}},
      {"obj_leaf", {500, -40}},
      {"old_small_leaf", {900, 1000}},
      {"old_small_leaf", {1020, 1020}},
  };
  return {.name = std::string(kOptionsRoom), .fill = placing(kObjects), .backdrop = Sprite::options_backdrop};
}

}  // namespace quibbins
