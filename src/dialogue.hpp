#pragma once

#include <iosfwd>

namespace winding {

// The whole dialogue: three questions on `out`, their answers from `in`, and
// either the four results on `out` (returns EXIT_SUCCESS) or one error line on
// `err` (returns EXIT_FAILURE). `in` should be tied to `out`, as std::cin is to
// std::cout, so that each prompt is shown before the program waits.
int run_dialogue(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace winding
