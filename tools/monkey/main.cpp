/*
 * Turns its two arguments into a seed and a frame count, plays one Monkey with them and prints its
 * totals, or exits with 1 on an exception.
 */
#include <iostream>

#include "headless/monkey.h"

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: quibbins-monkey SEED FRAMES");
    quibbins::Monkey monkey(std::stoull(argv[1]));
    monkey.play(std::stol(argv[2]));
    std::cout << "left a level " << monkey.levels_left() << " times, within " << monkey.longest_leave()
              << " frames\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "quibbins-monkey: " << error.what() << '\n';
    return 1;
  }
}
