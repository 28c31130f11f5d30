/*
 * Shows friends' pictures on the world map and in a castle's room. One shared routine walks the
 * friends' table, asks its caller's function for a spot, and creates a framed face there, which
 * shows a placeholder until its picture is ready. Pressing a face opens a copy at double size that
 * fades away when the finger leaves or lifts. The faces share global.facepressed, which keeps a
 * second copy from opening meanwhile.
 */
#include "worldmap/faces.h"

#include <algorithm>
#include <cmath>

#include "runtime/url.h"
#include "worldmap/layers.h"
#include "worldmap/map_display.h"
#include "worldmap/types.h"

namespace quibbins {
namespace {

constexpr Point kMapSpots[kGroupCount] = {{800, 2600},  {1000, 2000}, {1600, 1600}, {2200, 1200},
                                          {3100, 1400}, {3600, 2200}, {3900, 1700}, {680, 900}};
constexpr Point kPlacesOnASpot[] = {{0, 0},   {90, 0},   {180, 0},   {270, 0},
                                    {0, 125}, {90, 125}, {180, 125}, {270, 125}};

/// A friend's picture in a frame; the placeholder while it has not arrived.
class Portrait : public GameObject {
 public:
  int photo = 0;

 protected:
  Portrait() {
    sprite = Sprite::face_placeholder;
    alpha = 0;
  }

 private:
  void on_draw(Canvas& canvas) override {
    if (world.services.pictures.ready(photo)) {
      canvas.picture(photo, Box{0, 0, 120 * xscale, 120 * yscale} + position(), alpha);
    } else {
      GameObject::on_draw(canvas);
    }
    canvas.sprite(Sprite::face_frame, position(), {.scale = xscale, .alpha = alpha});
  }
};

/// The enlarged copy over a face that is pressed.
class extention_face final : public Portrait {
 public:
  bool delete_ = false;

 private:
  void on_create() override {
    depth = depths::kEnlargedFace;
    set_scale(2);
    // Face_drawer has already taken off 200, so the copy sits 270 above the face; its doubled
    // picture is 240 high and ends 30 above it.
    move_to(position() - Point{50, 70});
  }

  void on_step() override {
    // The approach has to come first in this test, or the copy would never fade in.
    if (approach(alpha, delete_ ? 0 : 1, 0.05) && delete_) destroy();
  }
};

class Face_drawer final : public Portrait {
  void on_create() override { shape = Shape::fixed(info(Sprite::face_frame).box); }
  void on_step() override { approach(alpha, 1, 0.05); }

  void on_press() override {
    if (global.facepressed || covered()) return;
    global.facepressed = true;
    vergroot = world.create<extention_face>(position() - Point{0, 200});
    // The copy only borrows the picture; the face that loaded it releases it at the room's end.
    vergroot->photo = photo;
  }

  void on_leave() override { let_go(); }
  void on_global_release() override { let_go(); }

  void on_room_end() override {
    // A room can end with the finger still down, and a flag left set would block presses on faces
    // in the next one.
    global.facepressed = false;
    world.services.pictures.release(photo);
  }

  bool covered() const {
    return world.room().name == kWorldMapRoom ? covered_on_map(*this) : !world.uppermost_under_finger(*this);
  }

  void let_go() {
    // Leaving the face and lifting the finger both end here. The second call must not clear the
    // flag, since another face may have set it by then.
    if (!vergroot || vergroot->delete_) return;
    vergroot->delete_ = true;
    global.facepressed = false;
  }

  Handle<extention_face> vergroot;
};

/// `spot_of` gives a score's spot, if it has one. A spot takes eight faces.
template <class SpotOf>
void place_faces(GameWorld& game, SpotOf spot_of) {
  std::map<std::pair<double, double>, std::size_t> faces_on;
  for (const auto& [id, score] : game.global.friendarray) {
    const std::optional<Point> spot = spot_of(score);
    if (!spot) continue;
    const std::size_t place = faces_on[{spot->x, spot->y}]++;
    // A ninth friend on a spot gets place 8 and is skipped before a picture is loaded.
    if (place >= std::size(kPlacesOnASpot)) continue;

    auto& face = game.create<Face_drawer>(*spot + kPlacesOnASpot[place]);
    face.depth = depths::kFace - static_cast<double>(place);
    face.photo = game.services.pictures.load(game.settings.graph_endpoint + percent_encoded(id) +
                                             "/picture?width=120&height=120");
  }
}

}  // namespace

void place_faces_on_map(GameWorld& game) {
  place_faces(game, [](double score) -> std::optional<Point> {
    if (score <= 0) return std::nullopt;
    // The cap comes before the cast, so a huge score still fits an int and lands at the last
    // castle. A score of 15.2 counts as level 16.
    const auto level = static_cast<int>(std::ceil(std::min<double>(score, kLevelCount)));
    return kMapSpots[Group::of_level(level).number - 1];
  });
}

void place_faces_in_group(GameWorld& game, Group group) {
  place_faces(game, [group](double score) -> std::optional<Point> {
    // Only a whole score has a stone here: 3.5 gets no face, though the map would show it as level
    // 4.
    if (score < group.first_level() || score > group.last_level() || score != std::trunc(score)) {
      return std::nullopt;
    }
    return face_slot(static_cast<int>(score));
  });
}

void add_face_types(Registry& types) {
  types.add<Face_drawer>("Face_drawer");
  types.add<extention_face>("extention_face");
}

}  // namespace quibbins
