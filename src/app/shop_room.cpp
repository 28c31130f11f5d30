/*
 * Lays out the shop from a fixed table, whose objects are created from top to bottom when the room
 * is filled.
 */
#include "app/room_contents.h"
#include "assets/names.h"

namespace quibbins {

Room shop_room() {
  // Must stay static, since the room's fill function refers to it after this function returns.
  static constexpr Placement kObjects[] = {
      {"Shop_ini"},
      {"Shop_drawer"},
      {"buy_sign", {258, 1442}},
      {"schaar_ShopObj", {230, 370}},
      {"bomb_ShopObj", {540, 370}},
      {"bridge_ShopObj", {850, 370}},
      {"goldenc_ShopObj", {385, 720}},
      {"bottle_ShopObj", {695, 720}},
      {"shop_tv", {610, 1900}},
      {"Shop_vergroot_button", {975, 1070}},
      {"worm_shopkeeper", {768, 1165}},
  };
  return {.name = std::string(kShopRoom), .fill = placing(kObjects), .backdrop = Sprite::shop_backdrop};
}

}  // namespace quibbins
