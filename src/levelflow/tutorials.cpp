// The caterpillar that explains a rule in pictures. The number of each object's type is its tutorial's.
#include "levelflow/layers.h"
#include "levelflow/types.h"
#include "widgets/buttons.h"

namespace quibbins {
namespace {

// Plays a picture tutorial over a level until the player confirms it. A spawner makes the
// caterpillar unless that tutorial is done; the caterpillar dims the board, sets `global.tut` and
// makes a cloud of scale 0, and 25 frames later it starts the cloud and brings the OK button. A
// tap on the button sets `doei` on the tutorial pieces, which then shrink, fade or slide away by
// themselves, and the end of the cloud lets the dimming go. The number handed from piece to piece
// picks the pictures, so it must lie between 1 and the length of `kPictures`.
constexpr Sprite kDragging[] = {Sprite::tut1_1, Sprite::tut1_2, Sprite::tut1_3, Sprite::tut1_4};
constexpr Sprite kTunnels[] = {Sprite::tut2_1, Sprite::tut2_2, Sprite::tut2_3, Sprite::tut2_4};
constexpr Sprite kBridges[] = {Sprite::tut3_1, Sprite::tut3_2, Sprite::tut3_3, Sprite::tut3_4,
                               Sprite::tut3_5, Sprite::tut3_6, Sprite::tut3_7};
constexpr Sprite kCages[] = {Sprite::tut4_1, Sprite::tut4_2, Sprite::tut4_3, Sprite::tut4_4};
constexpr std::span<const Sprite> kPictures[] = {kDragging, kTunnels, kBridges, kCages};

constexpr Point kHandPath[] = {{300, 1090}, {740, 1090}};

/// A piece that leaves when the player confirms.
class TutorialPiece : public GameObject {
 public:
  bool doei = false;  ///< It is leaving.

 protected:
  TutorialPiece() { depth = depths::kTutorial; }
};

/// Dims the board until the speech cloud is gone.
class darktutdraw final : public GameObject {
 public:
  // This is no `TutorialPiece`, so the OK button passes it by. The cloud sets it on its way out,
  // and 0.6 at 0.05 a frame then fades in 12 frames.
  bool doei = false;

 private:
  void on_create() override {
    depth = depths::kTutorialDim;
    alpha = 0.6;
  }

  void on_step() override {
    if (doei && approach(alpha, 0, 0.05)) destroy();
  }

  void on_draw(Canvas& canvas) override { canvas.rectangle(world.view.box(), kBlack, alpha); }
};

/// Goes round its pictures, 20 frames each; in the first tutorial the hand sets the pace.
class SpeechCloud final : public TutorialPiece {
 public:
  void start() {
    if (has_hand()) return on_alarm(0);
    alarm[0] = 1;
  }
  void rest_and_repeat() { alarm[0] = 30; }
  void show(std::size_t picture) {
    nr = picture;
    sprite = pictures_[nr - 1];
  }

 private:
  void on_create() override { set_scale(0); }

  void on_destroy() override {
    for (darktutdraw& dim : world.all<darktutdraw>()) dim.doei = true;
  }

  // Without a hand the alarm sets itself again, and the remainder wraps the count: `nr` 0 gives
  // picture 1, and 4 of 4 gives 1 again. With a hand it shows picture 1 and makes the hand, whose
  // end sets the next alarm through `rest_and_repeat`. A cloud that is leaving makes no new hand.
  void on_alarm(int /*which*/) override {
    if (!has_hand()) {
      show(nr % pictures_.size() + 1);
      alarm[0] = 20;
    } else if (!doei) {
      show(1);
      // Made by name, as the class stands further down. From a cloud at (520, 1070) the hand
      // appears at (270, 1090), level with `kHandPath`.
      world.create("tut1hand", position() + Point{-250, 20});
    }
  }

  void on_step() override {
    if (doei) {
      if (approach_scale(0, 0.1)) destroy();
    } else if (nr > 0) {
      approach_scale(1.4, 0.1);
    }
  }

  bool has_hand() const { return type.number == 1; }

  std::span<const Sprite> pictures_ = kPictures[type.number - 1];
  std::size_t nr = 0;  ///< The picture shown, from 1.
};

/// Drags the candy across the first tutorial's pictures.
class tut1hand final : public TutorialPiece {
  enum { kStartPath, kPicture2, kPicture3, kPicture4 };

  void on_create() override {
    sprite = Sprite::tutorial_hand;
    depth = depths::kTutorialHand;
    alpha = 0;
    alarm[kStartPath] = 20;
    alarm[kPicture2] = 40;
    alarm[kPicture3] = 65;
    alarm[kPicture4] = 85;
  }

  void on_destroy() override {
    for (SpeechCloud& cloud : world.all<SpeechCloud>()) cloud.rest_and_repeat();
  }

  // `kPicture2` is 1, so it shows 1 - 1 + 2 = picture 2, and `kPicture4` shows picture 4. That
  // last one also sends the hand off, and its end begins the cloud's rest.
  void on_alarm(int which) override {
    if (which == kStartPath) {
      follow(kHandPath, kHandPath[0], 7, PathEnd::stop);
      return set_scale(0.8);
    }
    for (SpeechCloud& cloud : world.all<SpeechCloud>()) cloud.show(which - kPicture2 + 2);
    if (which == kPicture4) doei = true;
  }

  void on_step() override {
    if (approach(alpha, doei ? 0 : 1, 0.25) && doei) destroy();
  }
};

class OkButton final : public GrowInButton {
  void on_create() override {
    sprite = Sprite::tutorial_ok;
    depth = depths::kTutorial;
  }

  void on_tap() override {
    global.tut = false;
    for (TutorialPiece& piece : world.all<TutorialPiece>()) piece.doei = true;
    // Set only by this tap, so a player who leaves the room without it meets the tutorial again.
    save(global.tutorial_done(type.number) = true);
    play_effect(Sound::confirm_click);
    destroy();
  }
};

/// Brings the other pieces, and keeps the candies still for as long as the tutorial shows.
class Caterpillar final : public TutorialPiece {
  enum { kBlink, kEndBlink, kTalk, kStopTalking };

  void on_create() override {
    world.create<darktutdraw>();
    global.tut = true;
    sprite = Sprite::rups_chilling;
    set_scale(1.8);
    move_to({900, 1400});
    // This comes after the move, since the cloud's place is reckoned from the caterpillar's: (900
    // - 380, 1400 - 330).
    cloud_ = world.create<SpeechCloud>(position() - Point{380, 330}, type.number);
    depth -= 1;
    wait_for_blink();
    alarm[kTalk] = 25;
  }

  // Leaving without a tap on OK has to clear this too, or it would still be set in the next room.
  void on_room_end() override { global.tut = false; }

  // `kStopTalking` has no branch, as its countdown only tells whether the 60 frames of talk are
  // over. A blink that falls within them is skipped, but the next is set first, so the blinking
  // does not die out. The talking animation gives way at the first blink after them.
  void on_alarm(int which) override {
    const bool talking = alarm[kStopTalking] > 0;
    if (which == kBlink) {
      wait_for_blink();
      if (talking) return;
      animate(Sprite::rups_blinking, 0.7);
      alarm[kEndBlink] = 12;
    } else if (which == kEndBlink && !talking) {
      sprite = Sprite::rups_chilling;
    } else if (which == kTalk) {
      cloud_->start();
      animate(Sprite::rups_talking, 0.4);
      world.create<OkButton>({kScreenCentre.x, y + 100}, type.number);
      alarm[kStopTalking] = 60;
    }
  }

  void on_step() override {
    if (doei) x += 10;
    if (x > 1900) destroy();
  }

  void wait_for_blink() { alarm[kBlink] = random.pick({30, 60, 90, 120}); }

  Handle<SpeechCloud> cloud_;
};

/// Placed by a level. It starts its tutorial unless that has been confirmed.
class Spawner final : public GameObject {
  void on_create() override {
    if (!global.tutorial_done(type.number)) world.create<Caterpillar>(position(), type.number);
    destroy();
  }
};

/// A speech bubble that swells until the first release.
class Spraakwolkje final : public GameObject {
  void on_create() override {
    sprite = Sprite::speech_bubble;
    depth = depths::kTutorial;
    set_scale(0);
  }

  void on_global_release() override { goaway = true; }

  void on_step() override {
    if (goaway && xscale == 0) return destroy();
    // At 0.05 a frame the 100 is some 2000 frames away, so in practice it is the release that ends
    // the growth.
    approach_scale(goaway ? 0 : 100, 0.05);
  }

  bool goaway = false;
};

/// A caterpillar that only talks.
class Tutorialrups final : public GameObject {
  void on_create() override {
    animate(Sprite::rups_talking, 0.3);
    depth = depths::kTutorial;
    world.create<Spraakwolkje>(kScreenCentre);
  }
};

}  // namespace

void add_tutorial_types(Registry& types) {
  for (int number = 1; number <= std::ssize(kPictures); ++number) {
    const std::string n = std::to_string(number);
    types.add<Spawner>({"rupsspawn" + n, {}, number});
    types.add<Caterpillar>({"tut" + n + "rups", {}, number});
    types.add<SpeechCloud>({"tut" + n + "wolk", {}, number});
    types.add<OkButton>({"tutok" + n, {}, number});
  }
  types.add<tut1hand>("tut1hand");
  types.add<darktutdraw>("darktutdraw");
  types.add<Tutorialrups>("Tutorialrups");
  types.add<Spraakwolkje>("Spraakwolkje");
}

}  // namespace quibbins
