#include <iostream>

#include "headless/monkey.h"

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: quibbins-monkey SEED FRAMES");
    quibbins::Monkey(std::stoull(argv[1])).play(std::stol(argv[2]));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "quibbins-monkey: " << error.what() << '\n';
    return 1;
  }
}
