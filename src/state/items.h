/*
 * Ties each buyable item to its saved count, its saved price, its object types and its pictures in
 * one constant table. The rows hold pointers to members of Globals, so the table needs no Globals
 * to exist, and count and price pick the variable out of whichever one they are given. kind_of
 * finds a row by its position alone.
 */
#pragma once

#include <array>
#include <string_view>

#include "assets/names.h"
#include "state/globals.h"

namespace quibbins {

/// One of the five things that candy buys.
struct ItemKind {
  std::string_view word;
  SavedNumber Globals::*count_variable;
  SavedNumber Globals::*price_variable;
  std::string_view icon_type;  ///< Its object on the tray.
  std::string_view shop_type;  ///< Its object in the shop.
  Sprite picture;
  Sprite held_picture;
  Sprite shop_picture;
  Sprite glow_picture;

  // Returns a reference into the given Globals, so assigning to it changes the variable in memory
  // but not the file.
  SavedNumber& count(Globals& global) const { return global.*count_variable; }
  SavedNumber& price(Globals& global) const { return global.*price_variable; }
};

/// In their order on the tray.
enum class Item { clippers, bomb, golden_candy, bottle, bridge };

// The rows must follow the order of Item: Item::bottle is 3 and gets the fourth row. A row left
// out would still compile and leave null member pointers at the end.
inline constexpr std::array<ItemKind, 5> kItemKinds{{
    {"schaar", &Globals::schaar_items, &Globals::prize_schaar_items, "heggenschaar_item_obj",
     "schaar_ShopObj", Sprite::heggenschaar, Sprite::heggenschaar_ani, Sprite::heggenschaar,
     Sprite::heggenschaar_glow},
    {"bom", &Globals::bom_items, &Globals::prize_bom_items, "bom_item_obj", "bomb_ShopObj", Sprite::bom_spr,
     Sprite::bom_spr_ani, Sprite::bom_spr, Sprite::bom_spr_glow},
    {"golden", &Globals::golden_candy_items, &Globals::prize_golden_candy_items, "golden_candy_obj",
     "goldenc_ShopObj", Sprite::magneet_spr, Sprite::magneet_spr, Sprite::magneet_spr,
     Sprite::magneet_spr_glow},
    {"bottle", &Globals::bottle_items, &Globals::prize_bottle_items, "bottle_item_obj", "bottle_ShopObj",
     Sprite::bottle_spr, Sprite::bottle_spr_ani, Sprite::bottle_spr, Sprite::bottle_spr_glow},
    {"bridge", &Globals::portableb_items, &Globals::prize_portableb_items, "portablebridge_item_obj",
     "bridge_ShopObj", Sprite::spr_tunnel2, Sprite::spr_tunnel2, Sprite::spr_tunnel3,
     Sprite::spr_tunnel3_glow},
}};

constexpr const ItemKind& kind_of(Item item) { return kItemKinds[static_cast<std::size_t>(item)]; }

/// `global.picked` while no item is.
inline constexpr std::string_view kNothingPicked = "niks";

}  // namespace quibbins
