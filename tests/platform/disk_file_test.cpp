#include "platform/disk_file.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "headless/temporary_folder.h"
#include "platform/folders.h"
#include "support/playing.h"

namespace quibbins {
namespace {

TEST(DiskFile, AMissingFileIsEmptyButOneThatCannotBeReadIsNot) {
  const TemporaryFolder folder;
  DiskFile file(folder.path());
  EXPECT_EQ(file.read(), "");
  create_directory(folder.path() / "data.ini");
  EXPECT_EQ(file.read(), std::nullopt);
}

TEST(DiskFile, IsWrittenThroughALinkThatStays) {
  const TemporaryFolder folder;
  const auto home = folder.path() / "home";
  create_directory(home);
  create_symlink(std::filesystem::path("../cloud/data.ini"), home / "data.ini");
  EXPECT_EQ(DiskFile(home).read(), std::nullopt) << "a drive that is away may hold a save";

  create_directory(folder.path() / "cloud");
  for (const char* text : {"first", "second"}) {
    EXPECT_TRUE(DiskFile(home).write(text));
    EXPECT_EQ(DiskFile(folder.path() / "cloud").read(), text);
  }
  EXPECT_TRUE(is_symlink(home / "data.ini"));

  const DiskFile running(home);
  EXPECT_THROW(DiskFile(folder.path() / "cloud"), std::runtime_error) << "it is the same save";
}

TEST(DiskFile, WithoutAFolderTheGameStillRuns) {
  const TemporaryFolder folder;
  for (const std::filesystem::path& nowhere : {std::filesystem::path(), folder.path() / "missing"}) {
    EXPECT_FALSE(DiskFile(nowhere).write("text"));
  }
}

TEST(DataFolder, AnEmptySettingCountsAsUnset) {
  const TemporaryFolder home;
  setenv("HOME", home.path().c_str(), 1);
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(user_data_folder(), home.path() / ".local/share/Quibbins/");
}

TEST(DiskFile, AFullDiskLeavesTheOldFile) {
  const TemporaryFolder folder;
  DiskFile file(folder.path());
  ASSERT_TRUE(file.write("old"));
  if (fork() == 0) {
    const rlimit ten_bytes{10, 10};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &ten_bytes);
    _exit(file.write(std::string(100, 'x')) ? 1 : 0);
  }
  int status = -1;
  wait(&status);
  EXPECT_EQ(status, 0) << "the write must report its failure";
  EXPECT_EQ(file.read(), "old");
}

TEST(DiskFile, TheGameKilledWhileItSavesLeavesAWholeFile) {
  const TemporaryFolder folder;
  DiskFile file(folder.path());
  ScriptedServices outside;
  Game game(outside.services(file), Player::example_settings(), QUIBBINS_SOURCE_ASSETS, 1);
  const std::vector<Saved*> all = game.global.saved();
  const auto save_all_as = [&](double value) {
    for (Saved* variable : all) variable->value = value;
    game.save_file.save(all);
  };
  save_all_as(0);

  for (int kills = 0; kills < 100; ++kills) {
    const pid_t child = fork();
    for (double value = 1; child == 0; ++value) save_all_as(value);
    usleep(game.random.index(15'000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    game.save_file.load(all);
    for (const Saved* variable : all) ASSERT_EQ(variable->value, all.front()->value) << variable->key;
  }
}

}  // namespace
}  // namespace quibbins
