#pragma once

#include <iosfwd>

#include "answer.hpp"
#include "decimal_number.hpp"

namespace winding {

// Reads one white-space separated answer from `in`, as the console program
// does, with a number's decimal mark as `mark` allows. The byte after it is
// left unread, and nothing past it is touched.
Answer read_answer(std::istream& in, DecimalMark mark);

}  // namespace winding
