#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/sounds.h"
#include "state/colours.h"
#include "state/saved.h"

namespace quibbins {

/// A row of the friends' table.
struct Friend {
  std::string id;
  double score;  ///< The friend's progress.
};

/// Everything that outlives a room.
struct Globals {
  static constexpr int kScoreSlots = 500;

  Globals();

  // The save file.
  SavedNumber musicvol{"options", "musicvol", 100};
  SavedNumber soundvol{"options", "soundvol", 100};
  SavedFlag facebookon{"options", "facebookon"};  ///< A social login has succeeded once.
  SavedFlag zoomout{"options", "zoomout"};        ///< A level shows the whole room, not the close view.

  SavedNumber totalcandy{"gamedata", "totalcandy"};
  SavedNumber gamelvlprogress{"gamedata", "gamelvlprogress", 1};  ///< The next level to play.
  SavedNumber lasttime{"gamedata", "lasttime"};  ///< When the last present was opened; 0 is never.
  SavedFlag tut1{"gamedata", "tut1"};            ///< That tutorial has been confirmed.
  SavedFlag tut2{"gamedata", "tut2"};
  SavedFlag tut3{"gamedata", "tut3"};
  SavedFlag tut4{"gamedata", "tut4"};

  SavedNumber bom_items{"items", "bom_items"};
  SavedNumber bottle_items{"items", "bottle_items"};
  SavedNumber golden_candy_items{"items", "golden_candy_items"};
  SavedNumber schaar_items{"items", "schaar_items"};
  SavedNumber portableb_items{"items", "portableb_items"};
  SavedNumber prize_bom_items{"items", "prize_bom_items", 300};
  SavedNumber prize_bottle_items{"items", "prize_bottle_items", 2000};
  SavedNumber prize_golden_candy_items{"items", "prize_golden_candy_items", 600};
  SavedNumber prize_schaar_items{"items", "prize_schaar_items", 200};
  SavedNumber prize_portableb_items{"items", "prize_portableb_items", 500};

  /// A level's best score, for levels 1 to `kScoreSlots`.
  SavedNumber& levelscore(int level) { return levelscores_.at(level - 1); }
  /// `tut1` to `tut4`.
  SavedFlag& tutorial_done(int number) { return *std::array{&tut1, &tut2, &tut3, &tut4}.at(number - 1); }
  /// Every saved variable, in the order of the file.
  std::vector<Saved*> saved();

  // The whole run.
  double display_ratio = 0;  ///< The window's width over its height.
  Emitter s_emit{};          ///< All music plays on it, so that both volume knobs reach whatever is playing.
  int adcounter = 0;         ///< Level starts since an advert was last asked for.

  // A level.
  std::array<bool, kColourCount> colour_taken{};  ///< While the animals pick their colours.
  std::string levelname;
  int levelnumber = 0;
  int ingamescore = 0;
  std::vector<int> pointscount;  ///< The cells of each finished move that is yet to be scored.
  bool bonuscounting = false;    ///< A move's bonus waits for its burst at the score bag.
  bool grid = false;             ///< The cell overlay shows.
  bool grid2 = false;            ///< The cell overlay pulses.
  bool scorefly = false;         ///< Score candies wait at their cells.
  bool mouseistapped = false;    ///< A finger is down.
  bool pause = false;
  bool tut = false;               ///< A tutorial is on screen, and no candy moves.
  double itemy = 0;               ///< The height of the item tray's row.
  bool dontshowscorebag = false;  ///< The item tray is open.
  bool nopointsawarded = false;   ///< The bottle has been used.
  bool playerwon = false;
  bool blackwin = false;  ///< The won level is dimmed.
  bool newrecord = false;
  double extrascore = 0;    ///< The candy that the win has earned.
  bool restarting = false;  ///< The restart has been asked for.

  // A group room.
  std::string leveltarget;  ///< The name of the selected level's room, or "".
  int leveltarget2 = 0;     ///< That room's number, or 0.

  // The social network.
  std::vector<Friend> friendarray;
  bool facebookloading = false;   ///< A login was started in this visit to the map.
  bool fdoneloading = false;      ///< The login banner is over for this run.
  bool facebookon2 = false;       ///< The friends' scores were asked for in this visit to the map.
  bool facebookon3 = false;       ///< Rows have arrived since this visit to the map began.
  bool friendsonline = false;     ///< A friends' reply has been read in this run.
  bool friendsupdated = false;    ///< No level has been started since the table was last current.
  bool komtvanlandkaart = false;  ///< The player came from the map, not from a level.
  bool facepressed = false;       ///< A friend's face is shown enlarged.

  // The shop.
  std::string picked;   ///< The word of the item last pressed, or "niks".
  bool tv = false;      ///< An item has been pressed, so the TV comes down.
  bool zender = false;  ///< The TV has to change channel.

  // The developer prompt.
  int cheatcontrol = 0;   ///< Taps on the cloud.
  int cheatcontrol2 = 0;  ///< Taps on the eyes.

 private:
  std::vector<SavedNumber> levelscores_;
};

}  // namespace quibbins
