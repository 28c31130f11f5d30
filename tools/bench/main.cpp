// The figures in docs/performance.md. The rendered ones draw at 540 x 960, in software when there is no GPU.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/hidden_window.h"
#include "scenes.h"
#include "state/rooms.h"

namespace quibbins {
namespace {

using Scene = void (*)(Player&);
enum class Rendering { off, on };

HiddenWindow& window() {
  static HiddenWindow shared(540, 960);
  return shared;
}

void run_frame(Player& player, Rendering rendering) {
  player.step();
  if (rendering == Rendering::on) window().draw(player.game().canvas());
}

template <class Work>
double seconds_for(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void frame(benchmark::State& state, Scene scene, Rendering rendering) {
  Player player;
  scene(player);
  run_frame(player, rendering);
  for ([[maybe_unused]] auto repeat : state) run_frame(player, rendering);
}

/// The slowest frame between the drop of the bottle and the win panel.
void heaviest_frame(benchmark::State& state, Rendering rendering) {
  Player player;
  for ([[maybe_unused]] auto repeat : state) {
    scenes::bottle_dropped(player);
    run_frame(player, rendering);  // Loads the level's pictures, which `slowest_room` accounts for.
    double slowest = 0;
    for (int frames = 0; frames < 300; ++frames) {
      slowest = std::max(slowest, seconds_for([&] { run_frame(player, rendering); }));
    }
    state.SetIterationTime(slowest);
  }
}

/// The slowest room to enter and show, with none of its pictures loaded.
void slowest_room(benchmark::State& state) {
  Player player;
  for ([[maybe_unused]] auto repeat : state) {
    double slowest = 0;
    for (const Room& room : player.game().rooms) {
      window().renderer().flush_textures();
      slowest = std::max(slowest, seconds_for([&] {
                           player.enter(room.name);
                           run_frame(player, Rendering::on);
                         }));
    }
    state.SetIterationTime(slowest);
  }
}

double resident_mebibytes() {
  malloc_trim(0);  // What is free, and only kept for the next picture, is no growth.
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages / 256;
}

/// Plays all the levels three times, and reports the memory in use after each round.
void memory_over_all_levels(benchmark::State& state) {
  Player player("[gamedata]\nglobal.tut1=1\nglobal.tut2=1\nglobal.tut3=1\nglobal.tut4=1\n");
  for ([[maybe_unused]] auto repeat : state) {
    for (const char* round : {"MiB after 120", "MiB after 240", "MiB after 360"}) {
      for (int level = 1; level <= kLevelCount; ++level) {
        player.enter(level_room_name(level));
        player.play_solution();
        for (int look = 0; look < 4; ++look, player.step(60)) run_frame(player, Rendering::on);
        player.outside.audio.heard.clear();
      }
      state.counters[round] = resident_mebibytes();
    }
  }
}

constexpr auto kMilliseconds = benchmark::kMillisecond;
BENCHMARK_CAPTURE(frame, full_board, scenes::full_board, Rendering::off)->Unit(kMilliseconds);
BENCHMARK_CAPTURE(heaviest_frame, bottle, Rendering::off)
    ->Unit(kMilliseconds)
    ->UseManualTime()
    ->Iterations(30);
BENCHMARK_CAPTURE(frame, full_board_rendered, scenes::full_board, Rendering::on)
    ->Unit(kMilliseconds)
    ->UseRealTime();
BENCHMARK_CAPTURE(frame, map_rendered, scenes::world_map, Rendering::on)->Unit(kMilliseconds)->UseRealTime();
BENCHMARK_CAPTURE(heaviest_frame, bottle_rendered, Rendering::on)
    ->Unit(kMilliseconds)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(slowest_room)->Unit(kMilliseconds)->UseManualTime()->Iterations(2);
BENCHMARK(memory_over_all_levels)->Unit(kMilliseconds)->Iterations(1);

}  // namespace
}  // namespace quibbins

BENCHMARK_MAIN();
