#pragma once

#include <iosfwd>

#include "answer.hpp"

namespace winding {

// Reads one white-space separated answer from `in`, as the console program
// does. The byte after it is left unread, and nothing past it is touched.
Answer read_answer(std::istream& in);

}  // namespace winding
