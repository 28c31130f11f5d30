#include <algorithm>
#include <set>

#include "app/lands.h"
#include "app/room_contents.h"
#include "board/grid.h"
#include "board/item_icon.h"
#include "levelflow/pause_menu.h"

namespace quibbins {
namespace {

/// `begun_tunnels` holds the tunnels that have their first mouth.
std::string type_of(const Piece& piece, std::set<int>& begun_tunnels) {
  switch (piece.kind) {
    case PieceKind::stone: return "obj_rock";
    case PieceKind::bush: return "struik";
    case PieceKind::trunk: return "boomstam_obj";
    case PieceKind::bridge: return "obj_Bridge";
    case PieceKind::mouth: {
      const bool is_first = begun_tunnels.insert(piece.number).second;
      return family_name("obj_hole", 2 * piece.number - (is_first ? 1 : 0));
    }
    case PieceKind::cage: return family_name("obj_Gate", piece.number);
    case PieceKind::button: return family_name("obj_Button", piece.number);
    case PieceKind::candy: return family_name("obj_head", piece.number);
    case PieceKind::animal: return family_name("obj_dier", piece.number);
  }
  return {};
}

void place_pieces(World& world, std::vector<Piece> pieces) {
  // The candies come first, in their order: each animal looks for its own, and every piece reacts to their
  // step.
  std::ranges::stable_sort(
      pieces, {}, [](const Piece& piece) { return std::pair(piece.kind != PieceKind::candy, piece.number); });
  std::set<int> begun_tunnels;
  for (const Piece& piece : pieces) world.create(type_of(piece, begun_tunnels), centre_of(piece.cell));
  static_cast<GameWorld&>(world).global.colour_taken = {};
}

/// The pause menu lies over the board, and an item icon over what it passes or lands on.
bool covered(const Instance& instance) { return under_pause_menu(instance) || under_an_icon(instance); }

void fill(World& world, const Level& level) {
  place_pieces(world, level.pieces);
  for (const char* control : {"bagpack_obj", "Pause_button", "Restart_button", "obj_game_init"}) {
    world.create(control);
  }
  if (level.tutorial != 0) world.create("rupsspawn" + std::to_string(level.tutorial));
}

}  // namespace

Room level_room(int number, const LevelLibrary& levels) {
  return {.name = level_room_name(number),
          .fill = [number, &levels](World& world) { fill(world, levels.level(number)); },
          .backdrop = land_of(Group::of_level(number)).level_backdrop,
          .covers = covered};
}

}  // namespace quibbins
