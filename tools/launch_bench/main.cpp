// Times the launch to the map's first picture against an empty SDL window, each in a fresh process, and
// compares their peak memory. It needs a display.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/game.h"
#include "headless/temporary_folder.h"
#include "platform/desktop.h"
#include "platform/folders.h"

namespace quibbins {
namespace {

// An odd number, so that one run is the exact middle.
constexpr int kRuns = 21;

// What the child process does: one frame, then out. `_exit` runs no destructors, so taking the
// game down is not part of the time.
[[noreturn]] void show_map() {
  const std::filesystem::path assets = find_assets();
  Desktop desktop(assets, "");
  Game game(desktop.services(), Settings::of_this_build(), assets, 1);
  desktop.run_frame(game);
  _exit(0);
}

struct Launch {
  double milliseconds;
  double mebibytes;
};

Launch launch(const std::filesystem::path& program) {
  const auto start = std::chrono::steady_clock::now();
  if (fork() == 0) execl(program.c_str(), program.c_str(), "show", nullptr);
  rusage usage{};
  int status = 0;
  // Waits for the child and gets its own usage, which is why launches go one at a time. Linux
  // gives the peak memory in KiB, hence the division by 1024.
  wait3(&status, 0, &usage);
  if (status != 0) throw std::runtime_error(program.string() + " failed");
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
          static_cast<double>(usage.ru_maxrss) / 1024};
}

Launch report(const char* what, std::vector<Launch>& runs) {
  std::ranges::sort(runs, {}, &Launch::milliseconds);
  // Of 21 sorted runs this is number 10 from zero, with ten on either side. The memory is that of
  // the same run, not a median of its own.
  const Launch median = runs[runs.size() / 2];
  std::printf("%-14s %6.1f ms %6.1f MiB\n", what, median.milliseconds, median.mebibytes);
  return median;
}

}  // namespace
}  // namespace quibbins

int main(int argc, char** /*argv*/) try {
  using namespace quibbins;
  if (argc > 1) show_map();

  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const TemporaryFolder data;
  // Set before the first launch, because the children inherit it.
  setenv("XDG_DATA_HOME", data.path().c_str(), 1);
  std::vector<Launch> empty;
  std::vector<Launch> map;
  // The two programs take turns, so a machine that slows down midway affects both.
  for (int run = 0; run < kRuns; ++run) {
    empty.push_back(launch(self.parent_path() / "quibbins-empty-window"));
    map.push_back(launch(self));
  }
  const double baseline = report("empty window", empty).milliseconds;
  std::printf("ratio %.2f\n", report("world map", map).milliseconds / baseline);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
