#include <iostream>

#include "console_window.hpp"
#include "dialogue.hpp"

int main() {
  const int status = winding::run_dialogue(std::cin, std::cout, std::cerr);
  winding::keep_console_open(std::cout, status);
  return status;
}
