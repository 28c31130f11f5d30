/*
 * Turns a pull on a knob into one of nine saved volumes. travelled_ and x move together in whole
 * pitches, and step_by derives the volume from the distance, saves it and applies it. The press
 * flag lets on_step follow the finger until any release.
 */
#include "widgets/volume_knob.h"

#include <algorithm>

namespace quibbins {
namespace {

constexpr int kSteps = 8;
constexpr double kPitch = VolumeKnob::kTravel / kSteps;
constexpr double kRestScale = 0.75;
constexpr double kFullVolume = 100;

Sprite fill_piece(int piece, Volume volume) {
  const bool music = volume == Volume::music;
  if (piece == 1) return music ? Sprite::trace_blue_mini2 : Sprite::trace_red_mini2;
  if (piece == kSteps) return music ? Sprite::trace_blue_mini4 : Sprite::trace_red_mini4;
  return music ? Sprite::trace_blue_mini : Sprite::trace_red_mini;
}

}  // namespace

// The saved volume may be out of range, so it is clamped before it is rounded to a position: 30 is
// 2.4 steps, which puts the knob at 100 px. The volume itself stays 30 until the knob is moved.
VolumeKnob::VolumeKnob(Volume which)
    : which_(which),
      volume_(which == Volume::music ? global.musicvol : global.soundvol),
      travelled_(kPitch * round_to_even(std::clamp(volume_ / kFullVolume, 0.0, 1.0) * kSteps)) {
  sprite = Sprite::volume_knob;
  shape = Shape::picture();
  set_scale(kRestScale);
  x += travelled_;
}

void VolumeKnob::on_press() {
  if (pause) return;
  set_scale(1);
  vollumechange = true;
}

// Not held back by pause, so a knob paused while held is still let go.
void VolumeKnob::on_global_release() {
  set_scale(kRestScale);
  vollumechange = false;
}

void VolumeKnob::on_step() {
  if (pause || !vollumechange) return;
  const double finger = world.pointer().x;
  // The finger must be more than a pitch away: with x at 300, anything from 250 to 350 leaves the
  // knob still.
  if (finger < x - kPitch && travelled_ > 0) step_by(-kPitch);
  if (finger > x + kPitch && travelled_ < kTravel) step_by(kPitch);
}

void VolumeKnob::step_by(double pixels) {
  x += pixels;
  travelled_ += pixels;
  volume_ = round_to_even(travelled_ * kFullVolume / kTravel);
  save(volume_);
  apply_music_volume();
}

void VolumeKnob::draw_slider(Canvas& canvas, Point track_start) const {
  canvas.sprite(Sprite::volume_track, track_start);
  for (int piece = 1; piece * kPitch <= travelled_; ++piece) {
    canvas.sprite(fill_piece(piece, which_), track_start + Point{piece * kPitch, 0});
  }

  const Point icon = track_start - Point{100, 0};
  if (which_ == Volume::music) {
    canvas.sprite(Sprite::musicnote_sprite, icon);
  } else {
    canvas.sprite(Sprite::bom_spr_ani, icon, {.frame = static_cast<int>(world.frames_run()), .scale = 0.5});
  }
  canvas.text(Font::font_options, number_text(volume_), track_start + Point{kTravel + 96, 0}, {.scale = 0.7});
}

}  // namespace quibbins
