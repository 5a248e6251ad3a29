#include <iostream>

#include "winding_calculator.hpp"

int main() { return winding::run_dialogue(std::cin, std::cout, std::cerr); }
