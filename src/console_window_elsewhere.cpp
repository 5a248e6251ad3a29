#include "console_window.hpp"

namespace winding {

// Anywhere but Windows a program's terminal outlives it: nothing to keep open.
void keep_console_open(std::ostream& /*out*/, int /*status*/) {}

}  // namespace winding
