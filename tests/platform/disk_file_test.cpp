/*
 * Drives the save file against a real temporary folder, with links, odd files, missing
 * permissions, a full disk, oversized saves and a game killed halfway. Most tests prepare a
 * folder, let a DiskFile or a whole Game work in it, and then read the result through a fresh
 * DiskFile or straight from the disk. A second DiskFile on a save that is in use throws, so each
 * test must end one before it opens the next. Whatever changes or kills a process for good runs in
 * a forked child, which reports by its exit status or by the files it leaves.
 */
#include "platform/disk_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <utility>

#include "headless/temporary_folder.h"
#include "platform/folders.h"
#include "support/odd_files.h"
#include "support/playing.h"

namespace quibbins {
namespace {

TEST(DiskFile, AMissingFileIsEmptyButOneThatCannotBeReadIsNot) {
  const TemporaryFolder folder;
  ScriptedDevice device;
  DiskFile file(folder.path(), device);
  EXPECT_EQ(file.read(), "");
  // A folder under the save's name exists but cannot be read as a file, not even by root, whom a
  // missing read permission would not stop.
  create_directory(folder.path() / "data.ini");
  EXPECT_EQ(file.read(), std::nullopt);
}

TEST(DiskFile, IsWrittenThroughALinkThatStays) {
  const TemporaryFolder folder;
  const auto home = folder.path() / "home";
  create_directory(home);
  // A relative target is resolved from the folder that holds the link, so this names
  // cloud/data.ini beside home. It dangles until the first write below.
  create_symlink(std::filesystem::path("../cloud/data.ini"), home / "data.ini");
  ScriptedDevice device;
  EXPECT_EQ(DiskFile(home, device).read(), std::nullopt) << "a drive that is away may hold a save";

  const auto cloud = folder.path() / "cloud";
  create_directory(cloud);
  // The first round creates the file at the end of a dangling link, the second replaces a file
  // that is there. Each DiskFile is a temporary that ends with its statement, which frees the lock
  // for the next one.
  for (const char* text : {"first", "second"}) {
    EXPECT_TRUE(DiskFile(home, device).write(text, Storage::Old::replace));
    EXPECT_EQ(DiskFile(cloud, device).read(), text);
  }
  EXPECT_TRUE(is_symlink(home / "data.ini"));

  // This one has a name, so it holds the lock while the next line opens the same save by its real
  // folder.
  const DiskFile running(home, device);
  EXPECT_THROW(DiskFile(cloud, device), std::runtime_error) << "it is the same save";
  EXPECT_TRUE(exists(cloud / "data.ini.lock")) << "the lock goes with the save";
  EXPECT_FALSE(exists(home / "data.ini.lock"));
}

TEST(DiskFile, WithoutAFolderTheGameStillRuns) {
  const TemporaryFolder folder;
  // An empty path and a folder that does not exist must both let the constructor finish; only the
  // write reports failure.
  for (const std::filesystem::path& nowhere : {std::filesystem::path(), folder.path() / "missing"}) {
    ScriptedDevice device;
    EXPECT_FALSE(DiskFile(nowhere, device).write("text", Storage::Old::replace));
  }
}

TEST(DataFolder, AnEmptyOrARelativeSettingCountsAsUnset) {
  const TemporaryFolder home;
  setenv("HOME", home.path().c_str(), 1);
  // Only a shell expands a tilde, so "~/data" is as relative as the two before it and falls back
  // to the folder under HOME.
  for (const char* setting : {"", "relative/dir", "./relative", "~/data"}) {
    setenv("XDG_DATA_HOME", setting, 1);
    EXPECT_EQ(user_data_folder(), home.path() / ".local/share/Quibbins/") << setting;
  }
  const auto absolute = home.path() / "data";
  setenv("XDG_DATA_HOME", absolute.c_str(), 1);
  EXPECT_EQ(user_data_folder(), absolute / "Quibbins/");
}

TEST(PlainFile, IsLeftBlockingOnceItIsFoundPlainInEachWayThatTheGameOpensIt) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "plain";
  // The flags with O_EXCL have to come first: they succeed only while the file is absent, and they
  // create the file that the two read-only opens need.
  for (const int flags : {O_WRONLY | O_CREAT | O_EXCL, O_RDWR | O_CREAT, O_RDONLY, O_RDONLY | O_NOFOLLOW}) {
    const int descriptor = open_plain_file(file, flags);
    ASSERT_GE(descriptor, 0) << flags;
    // F_GETFL gives the flags that the descriptor has now, not those it was opened with, so it
    // shows whether O_NONBLOCK was taken off again.
    EXPECT_EQ(fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0) << flags;
    close(descriptor);
  }
}

/// Whether `check` holds for a user to whom the modes of files apply. Root becomes nobody in a child, which
/// owns the folder.
bool holds_for_a_plain_user(const std::filesystem::path& folder, const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  constexpr uid_t kNobody = 65534;
  // Root cannot take its rights back after setuid, so a child gives them up and the test program
  // keeps its own. A failed expectation in the child would not reach the parent's results, which
  // is why `check` gives a bool.
  if (fork() == 0) {
    // The order matters: only root may give the folder away, and once setuid has run the process
    // may no longer change its group.
    const bool nobody =
        chown(folder.c_str(), kNobody, kNobody) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    // _exit runs no destructors, so the child does not remove the temporary folder that the parent
    // still uses.
    _exit(nobody && check() ? 0 : 1);
  }
  // Starts as a failure, so a wait that collects no child does not read as success.
  int status = -1;
  wait(&status);
  return status == 0;
}

TEST(DiskFile, ASecondCopyIsRefusedWhereverTheFolderCanBeWrittenAndTheGameRunsWhereItCannot) {
  const TemporaryFolder folder;
  int folders = 0;
  // Opens two DiskFiles on one new folder of the given mode and tells whether the second threw.
  // Each call takes the next number as the folder's name, so no call meets the lock of another.
  const auto refuses_a_second_copy = [&](std::filesystem::perms mode, bool was_run_before = false) {
    const auto save = folder.path() / std::to_string(++folders);
    create_directory(save);
    ScriptedDevice device;
    // `earlier` ends with this statement, before the mode changes. It holds no lock by then, but
    // the folder has been used once while it could still be written.
    if (was_run_before) const DiskFile earlier(save, device);
    permissions(save, mode);
    bool refused = false;
    {
      const DiskFile first(save, device);
      try {
        const DiskFile second(save, device);
      } catch (const std::runtime_error&) {
        refused = true;
      }
    }
    // Both DiskFiles are gone by now. Without these rights a plain user could not delete what the
    // folder holds.
    permissions(save, std::filesystem::perms::owner_all);
    return refused;
  };
  using enum std::filesystem::perms;
  EXPECT_TRUE(holds_for_a_plain_user(folder.path(), [&] {
    // A folder that can be written but not listed still refuses the second copy. So does one that
    // can only be read, provided that an earlier run prepared it.
    const bool refused = refuses_a_second_copy(owner_all) &&
                         refuses_a_second_copy(owner_write | owner_exec) &&
                         refuses_a_second_copy(owner_read | owner_exec, true);
    // The same read-only folder without an earlier run, and one that can only be entered, let both
    // copies start: play matters more than the refusal there.
    const bool run = !refuses_a_second_copy(owner_read | owner_exec) && !refuses_a_second_copy(owner_exec);
    return refused && run;
  }));
}

TEST(DiskFile, AFolderThatCannotBeListedIsWritten) {
  const TemporaryFolder folder;
  EXPECT_TRUE(holds_for_a_plain_user(folder.path(), [&] {
    const auto save = folder.path() / "save";
    create_directory(save);
    permissions(save, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    ScriptedDevice device;
    DiskFile file(save, device);
    // With write and search rights alone, files can be made, opened and renamed by name, but the
    // folder itself cannot be opened for reading. The first write creates the save and the second
    // replaces it, and neither may log anything.
    const bool written = file.write("first", Storage::Old::replace) &&
                         file.write("second", Storage::Old::replace) && file.read() == "second";
    permissions(save, std::filesystem::perms::owner_all);
    return written && device.lines.empty();
  }));
}

TEST(DiskFile, AnOddFileAsTheSaveItsLockOrItsDraftIsRefusedAndHoldsNothingUp) {
  struct Name {
    const char* name;
    std::string log;  ///< What the game says of an odd file there, if anything.
  };
  const Name names[] = {
      {"data.ini", "data.ini could not be read"},
      {"data.ini.lock", "data.ini could not be locked, so a second copy of the game would not be refused"},
      {"data.ini.new", ""}};
  const TemporaryFolder folder;
  EXPECT_TRUE(holds_for_a_plain_user(folder.path(), [&] {
    alarm(20);  // A FIFO would hold the game up for good.
    bool all_hold = true;
    int cases = 0;
    // Puts each kind of odd file under each of the three names, in a folder of its own. A failed
    // case is remembered and the loop goes on, so one run shows all that fail.
    for (const auto& [name, log] : names) {
      for (const OddFile& odd : kOddFiles) {
        const std::string what = std::string(odd.what) + " as " + name;
        // A link as the save leads it to a plain file or a free name anywhere, as above.
        const std::string_view kind = odd.what;
        if (name == std::string_view("data.ini") &&
            (kind == "a dangling link" || kind == "a link to a plain file")) {
          continue;
        }
        const auto save = folder.path() / std::to_string(++cases);
        const auto elsewhere = save / "elsewhere";
        create_directories(elsewhere);
        odd.make(save / name, elsewhere);
        const bool is_save = name == std::string_view("data.ini");
        const bool is_folder = odd.what == std::string_view("a folder");
        // An odd lock does not stop the save from being written, and neither does an odd draft,
        // unless it is a folder. An odd file in place of the save itself is not replaced.
        const bool may_be_written = !is_save && !(is_folder && name == std::string_view("data.ini.new"));

        ScriptedServices outside;
        {
          // The DiskFile has to end with this block, since the reader below opens the same save
          // and would be refused while the lock is held.
          DiskFile file(save, outside.device);
          Game game(outside.services(file), Player::example_settings(), QUIBBINS_SOURCE_ASSETS, 1);
          game.run_frame();
          game.global.totalcandy = 5;
          game.save_file.save({&game.global.totalcandy});
        }
        const std::vector<std::string>& lines = outside.device.lines;
        ScriptedDevice reader;
        const std::optional<std::string> text = DiskFile(save, reader).read();
        // symlink_status does not follow links, so a link in place of the save does not count as a
        // plain file. The line break in the text searched for keeps a value such as 50 from
        // passing for 5.
        const bool written = is_regular_file(symlink_status(save / "data.ini")) && text &&
                             text->find("global.totalcandy=5\n") != std::string::npos;
        const bool holds = (log.empty() || std::ranges::find(lines, log) != lines.end()) &&
                           left_alone(elsewhere) && written == may_be_written;
        // Printed by hand because this may run in the child of holds_for_a_plain_user, which
        // passes on no more than one bool.
        if (!holds) std::cerr << what << ": logged " << testing::PrintToString(lines) << '\n';
        all_hold &= holds;
      }
    }
    return all_hold;
  }));
}

TEST(DiskFile, AFullDiskLeavesTheOldFile) {
  const TemporaryFolder folder;
  ScriptedDevice device;
  DiskFile file(folder.path(), device);
  ASSERT_TRUE(file.write("old", Storage::Old::replace));
  // The limit and the ignored signal stay with a process once set, so a child takes them on.
  if (fork() == 0) {
    const rlimit ten_bytes{10, 10};
    // A write past the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write fails with an error instead, much as on a full disk: of the 100 bytes no more than 10
    // fit.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &ten_bytes);
    // The exit status is turned round: 0 means that the write gave false, as it must here.
    _exit(file.write(std::string(100, 'x'), Storage::Old::replace) ? 1 : 0);
  }
  int status = -1;
  wait(&status);
  EXPECT_EQ(status, 0) << "the write must report its failure";
  EXPECT_EQ(file.read(), "old");
}

/// What a child that runs `job` cost.
struct Cost {
  bool succeeded;
  double mebibytes;
  double seconds;
};

// Runs the job in a child so that wait4 can give the peak memory of that process alone, and so
// that limits the job sets end with it. Linux counts ru_maxrss in KiB, hence the division by 1024.
Cost cost_of(const std::function<bool()>& job) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) _exit(job() ? 0 : 1);
  int status = -1;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  return {status == 0, static_cast<double>(usage.ru_maxrss) / 1024, time.count()};
}

TEST(DiskFile, AnOversizedSaveStartsQuicklyInLittleMemoryAndIsKeptWholeOnce) {
  constexpr std::uintmax_t kSize = std::uintmax_t{4} << 30;
  const TemporaryFolder folder;
  const auto save = folder.path() / "data.ini";
  std::ofstream(save) << "[gamedata]\nglobal.totalcandy=900\n";
  resize_file(save, kSize);  // All NUL, and sparse.
  // Takes the first name for a copy, so the save has to be kept as data.ini.oversized.2.
  std::ofstream(folder.path() / "data.ini.oversized") << "an earlier one";

  /// Starts the game with 8 GiB of address space, saves ten times, and checks the log: it names the copy
  /// kept.
  const auto play = [&](double candy_at_start, const std::vector<std::string>& log) {
#ifndef __SANITIZE_ADDRESS__  // It needs far more address space for itself.
    // A process cannot raise its hard limit again without privilege, so `play` is run only through
    // cost_of.
    const rlimit eight_gib{std::uintmax_t{8} << 30, std::uintmax_t{8} << 30};
    setrlimit(RLIMIT_AS, &eight_gib);
#endif
    ScriptedServices outside;
    DiskFile file(folder.path(), outside.device);
    Game game(outside.services(file), Player::example_settings(), QUIBBINS_SOURCE_ASSETS, 1);
    game.run_frame();
    const bool loaded = game.global.totalcandy == candy_at_start;
    for (int saves = 0; saves < 10; ++saves) {
      game.global.totalcandy += 1;
      game.save_file.save({&game.global.totalcandy});
    }
    // The log is compared as a whole, so an extra line fails the test as much as a missing one.
    return loaded && outside.device.lines == log;
  };

  const Cost first = cost_of([&] {
    return play(
        900, {"data.ini was larger than 1 MiB, so the game went on from its beginning. It is kept whole as " +
              canonical(folder.path()).string() + "/data.ini.oversized.2"});
  });
  EXPECT_TRUE(first.succeeded);
  // The peak has to stay far below the 4096 MiB of the file, so reading it whole into memory would
  // fail here.
  EXPECT_LT(first.mebibytes, 200);
  EXPECT_LT(first.seconds, 2);
  // The new save must not carry the filler along: if the bound is the 1 MiB that the log names, a
  // sixteenth of it is 64 KiB.
  EXPECT_LT(file_size(save), Storage::kLargest / 16);
  EXPECT_EQ(file_size(folder.path() / "data.ini.oversized.2"), kSize);
  std::string kept(40, '\0');
  std::ifstream(folder.path() / "data.ini.oversized.2").read(kept.data(), 40);
  // The two lines have 11 and 22 characters, and the 34th is the first NUL of the filler. The
  // length is passed because the string would otherwise end before that NUL.
  EXPECT_EQ(kept.substr(0, 34), std::string("[gamedata]\nglobal.totalcandy=900\n\0", 34));

  // Ten saves took the candy from 900 to 910. The save is small by now, so the second start logs
  // nothing and keeps no further copy.
  EXPECT_TRUE(cost_of([&] { return play(910, {}); }).succeeded);
  std::ifstream earlier(folder.path() / "data.ini.oversized");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier one");
  EXPECT_FALSE(exists(folder.path() / "data.ini.oversized.3"));
}

TEST(DiskFile, AnOversizedSaveIsKeptUnderTheFirstFreeNameHoweverManyAreTakenAndSavingGoesOn) {
  const TemporaryFolder folder;
  const auto save = folder.path() / "data.ini";
  const auto copy = [&](int number) {
    return folder.path() / ("data.ini.oversized" + (number == 1 ? "" : "." + std::to_string(number)));
  };
  // Takes the names 1 to 12 except 11, each file holding its own number. The first round below
  // must fill the gap at 11, and the second must pass 12 and take 13.
  for (int earlier = 1; earlier <= 12; ++earlier) {
    if (earlier != 11) std::ofstream(copy(earlier)) << earlier;
  }
  for (const int kept : {11, 13}) {
    std::ofstream(save) << "[gamedata]\nglobal.totalcandy=900\n";
    // One byte past the bound is enough to make the save oversized.
    resize_file(save, Storage::kLargest + 1);
    ScriptedServices outside;
    DiskFile file(folder.path(), outside.device);
    Game game(outside.services(file), Player::example_settings(), QUIBBINS_SOURCE_ASSETS, 1);
    game.run_frame();
    game.global.totalcandy += 1;
    game.save_file.save({&game.global.totalcandy});
    EXPECT_EQ(IniFile(file).read("gamedata", "global.totalcandy"), 901) << kept;
    EXPECT_EQ(file_size(copy(kept)), Storage::kLargest + 1);
    EXPECT_THAT(outside.device.lines,
                testing::ElementsAre(testing::EndsWith(copy(kept).filename().string())));
  }
  // Each earlier copy still holds its own number, so one that was written over or swapped would
  // show.
  for (int earlier = 1; earlier <= 12; ++earlier) {
    if (earlier == 11) continue;
    std::ifstream kept(copy(earlier));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), std::to_string(earlier));
  }
}

/// The progress that the saves below hold at their start.
const std::string kProgress = "[gamedata]\nglobal.totalcandy=777\nglobal.gamelvlprogress=17\n";

/// A save of that progress and `size` bytes in all.
std::string save_of_size(std::size_t size) { return kProgress + std::string(size - kProgress.size(), ';'); }

// Reads the whole file, however large, where DiskFile::read stops just past the bound. A file that
// cannot be opened gives an empty text.
std::string contents(const std::filesystem::path& file) {
  std::ifstream opened(file);
  return {std::istreambuf_iterator<char>(opened), {}};
}

/// A start of the game that wins a candy and sets the music's volume, which grows a save near the bound past
/// it, and tries once more if that could not be saved. Gives what it logged.
std::vector<std::string> start_and_save(const std::filesystem::path& folder, const FileCalls& calls) {
  // `calls` replaces system calls such as rename and link, so a test can make one fail or kill the
  // process at that very point.
  ScriptedServices outside;
  DiskFile file(folder, outside.device, calls);
  Game game(outside.services(file), Player::example_settings(), QUIBBINS_SOURCE_ASSETS, 1);
  game.global.totalcandy += 1;
  game.global.musicvol = 50;
  game.save_file.save({&game.global.totalcandy, &game.global.musicvol});
  game.save_file.catch_up();
  return outside.device.lines;
}

/// Whether a save holds the progress of kProgress and the start above.
bool holds_the_won_progress(Storage& file) {
  // 777 and the candy won make 778. The level progress of 17 is not touched by the start, so it
  // shows that the old save was read and not begun afresh.
  const IniFile saved(file);
  return saved.read("gamedata", "global.totalcandy") == 778 &&
         saved.read("gamedata", "global.gamelvlprogress") == 17 &&
         saved.read("options", "global.musicvol") == 50;
}

TEST(DiskFile, ASaveKeptAsideIsTheOldOneWholeOrTheNewOneWhateverTheLinkAndTheRenameDo) {
  // What the rename of the draft does: it kills the game, or it fails the first time and works
  // from then on.
  enum class AtTheRename { dies, fails_once };
  struct Case {
    const char* what;
    bool link_refused;
    AtTheRename rename;
  };
  const Case cases[] = {
      {"the game dies at the rename", false, AtTheRename::dies},
      {"the rename fails once", false, AtTheRename::fails_once},
      {"no link, and the game dies at the rename", true, AtTheRename::dies},
      {"no link, and the rename fails once", true, AtTheRename::fails_once},
  };
  // One that is oversized, and one that grows past the bound when the music's volume is added.
  for (const std::size_t size : {Storage::kLargest + 100, Storage::kLargest - 16}) {
    for (const auto& [what, link_refused, rename] : cases) {
      // The smaller save has 16 bytes to spare, and "global.musicvol=50" alone takes 18, so the
      // new setting pushes it over the bound.
      const std::string old = save_of_size(size);
      const TemporaryFolder folder;
      std::ofstream(folder.path() / "data.ini") << old;
      if (fork() == 0) {
        bool failed = false;
        FileCalls calls;
        // EPERM is what Linux gives on a file system without hard links. The comma sets errno
        // first and then returns -1, as the real call would.
        if (link_refused) calls.link = [](const char*, const char*) { return errno = EPERM, -1; };
        calls.rename = [&](const char* file, const char* name) {
          // Only the draft's rename is disturbed. Other renames, such as one that puts a copy in
          // place, go through to the system.
          const bool is_draft = std::string_view(file).ends_with(".new");
          // SIGKILL cannot be caught and runs no destructors, so the folder stays just as it was
          // before the rename.
          if (is_draft && rename == AtTheRename::dies) raise(SIGKILL);
          // exchange gives the former value: false for the first draft, which then fails with EIO,
          // and true for later ones, which are renamed.
          if (!is_draft || std::exchange(failed, true)) return std::rename(file, name);
          return errno = EIO, -1;
        };
        start_and_save(folder.path(), calls);
        _exit(0);
      }
      wait(nullptr);

      const std::string case_name = std::string(what) + ", " + std::to_string(size) + " bytes";
      ScriptedDevice device;
      DiskFile file(folder.path(), device);
      const std::optional<std::string> text = file.read();
      ASSERT_TRUE(text) << case_name;
      if (rename == AtTheRename::dies) {
        // A read gives at most one byte more than the bound. Of the larger save the last 99 bytes
        // are missing; the smaller one comes back complete.
        EXPECT_TRUE(*text == old.substr(0, Storage::kLargest + 1)) << case_name << ": " << text->size();
      } else {
        EXPECT_TRUE(holds_the_won_progress(file)) << case_name;
      }
      // Compared inside EXPECT_TRUE so that a failure does not print two texts of about the size
      // of the bound.
      EXPECT_TRUE(contents(folder.path() / "data.ini.oversized") == old) << case_name;
      EXPECT_FALSE(exists(folder.path() / "data.ini.oversized.2")) << case_name << ": it is kept once";
    }
  }
}

TEST(DiskFile, ASaveThatCannotBeLinkedIsCopiedAsideOnceHoweverOftenAStartFailsToReplaceItOrDies) {
  // The fate of the draft's rename during one whole start, including the second try that
  // start_and_save makes.
  enum class Draft { refused, dies, renamed };
  enum class Earlier { none, copy_of_other_bytes, part };
  struct Case {
    const char* what;
    Earlier earlier;
    // One child process for each entry, in this order. It must not be empty, as the last entry
    // decides what the save should hold.
    std::vector<Draft> starts;
    const char* kept;  ///< Where the save is copied.
  };
  const Case cases[] = {
      {"four starts cannot replace it",
       Earlier::none,
       {Draft::refused, Draft::refused, Draft::refused, Draft::refused},
       "data.ini.oversized"},
      {"a start dies after the copy, and one goes on",
       Earlier::none,
       {Draft::dies, Draft::renamed},
       "data.ini.oversized"},
      {"an earlier copy is as large but holds another byte",
       Earlier::copy_of_other_bytes,
       {Draft::renamed},
       "data.ini.oversized.2"},
      {"a part of a copy holds the same bytes", Earlier::part, {Draft::renamed}, "data.ini.oversized"},
  };
  for (const std::size_t size : {Storage::kLargest + 100, Storage::kLargest - 16}) {
    const std::string old = save_of_size(size);
    for (const auto& [what, earlier, starts, kept] : cases) {
      const std::string case_name = std::string(what) + ", " + std::to_string(size) + " bytes";
      const TemporaryFolder folder;
      std::ofstream(folder.path() / "data.ini") << old;
      const auto earlier_copy = folder.path() / "data.ini.oversized";
      // As long as the save and different only in its last byte, so comparing the sizes or the
      // beginnings would wrongly take it for a copy already made.
      const std::string other = std::string(old).replace(old.size() - 1, 1, "#");
      if (earlier == Earlier::copy_of_other_bytes) std::ofstream(earlier_copy) << other;
      if (earlier == Earlier::part) std::ofstream(earlier_copy.string() + ".part") << old;

      for (const Draft draft : starts) {
        FileCalls calls;
        calls.link = [](const char*, const char*) { return errno = EPERM, -1; };
        calls.rename = [draft](const char* file, const char* name) {
          if (!std::string_view(file).ends_with(".new") || draft == Draft::renamed)
            return std::rename(file, name);
          if (draft == Draft::dies) raise(SIGKILL);
          return errno = EPERM, -1;
        };
        // Each start needs its own process, as SIGKILL ends the one that raises it.
        if (fork() == 0) {
          start_and_save(folder.path(), calls);
          _exit(0);
        }
        wait(nullptr);
      }

      EXPECT_TRUE(contents(folder.path() / kept) == old) << case_name;
      // Looks for the name after the expected one: .2 if the copy should have the plain name, .3
      // if it should be .2.
      EXPECT_FALSE(
          exists(folder.path() / (std::string(kept) == "data.ini.oversized" ? "data.ini.oversized.2"
                                                                            : "data.ini.oversized.3")))
          << case_name << ": it is copied once";
      if (earlier == Earlier::copy_of_other_bytes) {
        EXPECT_TRUE(contents(earlier_copy) == other) << case_name << ": it is never written over";
      }
      ScriptedDevice device;
      DiskFile file(folder.path(), device);
      // Only a start whose draft was renamed changes the save. After refusals alone it must still
      // equal the old one, byte for byte.
      if (starts.back() == Draft::renamed) {
        EXPECT_TRUE(holds_the_won_progress(file)) << case_name;
      } else {
        EXPECT_TRUE(contents(folder.path() / "data.ini") == old) << case_name;
      }
    }
  }
}

TEST(DiskFile, ASaveOrACopysNameThatCannotBeLookedAtIsNeverTakenForAbsent) {
  struct Case {
    const char* what;
    const char* unseen;  ///< The name that cannot be looked at.
    bool always;         ///< Or only once.
    const char* whole;   ///< Where the save stands whole afterwards.
  };
  const Case cases[] = {
      {"the save, once", "data.ini", false, "data.ini.oversized.2"},
      {"the save, always", "data.ini", true, "data.ini"},
      {"the earlier copy, once", "data.ini.oversized", false, "data.ini.oversized.2"},
      {"the earlier copy, always", "data.ini.oversized", true, "data.ini"},
  };
  const std::string old = save_of_size(Storage::kLargest + 100);
  // As long as the save but different in the first byte after the progress, so it cannot pass for
  // a copy of it.
  const std::string earlier = save_of_size(Storage::kLargest + 100).replace(kProgress.size(), 1, "#");
  for (const auto& [what, unseen, always, whole] : cases) {
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "data.ini") << old;
    std::ofstream(folder.path() / "data.ini.oversized") << earlier;
    FileCalls calls;
    calls.link = [](const char*, const char*) { return errno = EPERM, -1; };
    // Wraps stat or lstat so that looking at one name fails. Each wrapper has its own `failed`, so
    // with "once" both calls fail one time each.
    const auto blind = [&](auto look) {
      return [=, failed = false](const char* file, struct stat* found) mutable {
        // The slash makes the whole last part of the path match, and the match at the end keeps
        // "data.ini" from also meaning data.ini.oversized.
        if (!std::string_view(file).ends_with(std::string("/") + unseen) || (failed && !always)) {
          return look(file, found);
        }
        failed = true;
        // EIO says that the look failed, whereas ENOENT would say that nothing is there. The two
        // must not be treated alike.
        return errno = EIO, -1;
      };
    };
    calls.stat = blind(::stat);
    calls.lstat = blind(::lstat);

    const std::vector<std::string> log = start_and_save(folder.path(), calls);
    ScriptedDevice device;
    DiskFile file(folder.path(), device);
    EXPECT_THAT(log, testing::Contains("data.ini could not be written")) << what;
    EXPECT_TRUE(contents(folder.path() / whole) == old) << what;
    EXPECT_TRUE(contents(folder.path() / "data.ini.oversized") == earlier) << what << ": never written over";
    // After a single failure the second try in start_and_save succeeds. If the name stays unseen,
    // the old save remains in place and no copy is made.
    EXPECT_EQ(holds_the_won_progress(file), !always) << what << ": the next save goes on";
    EXPECT_FALSE(exists(folder.path() / (always ? "data.ini.oversized.2" : "data.ini.oversized.3"))) << what;
  }
}

TEST(DiskFile, TheGameKilledWhileItSavesLeavesAWholeFile) {
  const TemporaryFolder folder;
  ScriptedServices outside;
  DiskFile file(folder.path(), outside.device);
  Game game(outside.services(file), Player::example_settings(), QUIBBINS_SOURCE_ASSETS, 1);
  const std::vector<Saved*> all = game.global.saved();
  const auto save_all_as = [&](double value) {
    // All variables get one value in each save, so a file that mixes two saves shows up as two
    // different values.
    for (Saved* variable : all) variable->value = value;
    game.save_file.save(all);
  };
  // Gives the first load a whole file even if the first child is killed before it has saved
  // anything.
  save_all_as(0);

  for (int kills = 0; kills < 100; ++kills) {
    const pid_t child = fork();
    // In the child the condition stays true, so it saves until it is killed. In the parent it is
    // false at once and the loop is skipped.
    for (double value = 1; child == 0; ++value) save_all_as(value);
    // A random wait of up to 15 ms lets the kill fall at a different point of the saving each
    // time.
    usleep(game.random.index(15'000));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that it cannot write while the parent loads.
    waitpid(child, nullptr, 0);

    game.save_file.load(all);
    for (const Saved* variable : all) ASSERT_EQ(variable->value, all.front()->value) << variable->key;
  }
}

}  // namespace
}  // namespace quibbins
