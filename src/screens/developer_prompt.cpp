// Ten taps on the cloud and four on the worm's eyes let a developer set the progress for the next start.
#include <cmath>

#include "screens/layers.h"
#include "screens/scenery.h"
#include "screens/types.h"
#include "state/rooms.h"

namespace quibbins {
namespace {

constexpr int kCloudTaps = 10;
constexpr int kEyeTaps = 4;

class cloud_obj final : public DriftingCloud {
 public:
  cloud_obj() : DriftingCloud(1, -250, 1320) {
    shape = Shape::picture();
    // Each new cloud starts the count of taps again.
    global.cheatcontrol = 0;
  }

 private:
  void on_release() override { ++global.cheatcontrol; }
};

// Blinks at random intervals and, once the cloud has been tapped the right number of times, counts
// taps towards the prompt.
class worm_eyes_obj final : public GameObject {
  enum { kBlink, kEndBlink };

  void on_create() override {
    sprite = Sprite::worm_eyes_spr;
    shape = Shape::picture();
    depth = depths::kScenery;
    global.cheatcontrol = global.cheatcontrol2 = 0;
    alarm[kBlink] = 5;
  }

  void on_alarm(int which) override {
    animate(which == kBlink ? Sprite::worm_eyesANI_spr : Sprite::worm_eyes_spr);
    if (which != kBlink) return;
    // The blink ends after 15 frames and the next comes after 30 at the soonest, so the two alarms
    // never overlap.
    alarm[kEndBlink] = 15;
    alarm[kBlink] = random.pick({30, 60, 90});
  }

  void on_release() override {
    // Eye taps count only while the cloud stands at exactly ten; an eleventh cloud tap shuts them
    // out until the count is reset. A fifth eye tap does not ask again.
    if (global.cheatcontrol == kCloudTaps && ++global.cheatcontrol2 == kEyeTaps) ask();
  }

  void ask() {
    Prompts& prompts = world.services.prompts;
    if (prompts.ask_text("Hoi Peltrin Brovinkel, wachtwoord?", Prompts::Echo::masked) !=
        game.settings.developer_password) {
      return prompts.show_message("Verkeerde code, heb je gedronken?");
    }
    // A cancelled question becomes 0, which the range check turns down.
    const double level = prompts.ask_number("Ok kies je level").value_or(0);
    // The comparison with trunc() turns down fractions such as 2.5.
    if (level < 1 || level > kLevelCount || level != std::trunc(level)) {
      return prompts.show_message("Dat level bestaat niet mogol... Neem nog een tequilla");
    }
    game.save_file.write({{&global.gamelvlprogress, level}});
  }
};

}  // namespace

void add_developer_prompt_types(Registry& types) {
  types.add<cloud_obj>("cloud_obj");
  types.add<worm_eyes_obj>("worm_eyes_obj");
}

}  // namespace quibbins
