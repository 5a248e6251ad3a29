#pragma once

#include <iosfwd>

namespace winding {

// Windows closes a console window as soon as the one program in it ends, so a
// program started by a double-click would take its results away unread. When
// the console is this program's alone and both standard streams are that
// console, this asks for Enter on `out` and waits for it. Anywhere else (a
// shell's console, a pipe, a file, any system but Windows) it does nothing.
// `status` is what the dialogue returned: after results the line they end on
// is still open.
void keep_console_open(std::ostream& out, int status);

}  // namespace winding
