// Runs the whole dialogue on arbitrary input bytes and aborts on any outcome
// other than the two the program promises: four results and status 0, or no
// results, one error line and status 1.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <string>

#include "bytes_buffer.hpp"
#include "dialogue.hpp"

namespace {

bool holds(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BytesBuffer bytes(data, size);
  std::istream in(&bytes);
  std::ostringstream out;
  std::ostringstream err;
  in.tie(&out);

  const int status = winding::run_dialogue(in, out, err);

  const std::string shown = out.str();
  const std::string complaint = err.str();
  const bool has_results = holds(shown, "grubosc drutu na uzw. pierwotnym: ") &&
                           holds(shown, "liczba zwojow na uzw. wtornym: ");
  const bool one_error_line =
      complaint.rfind("blad", 0) == 0 && complaint.find('\n') == complaint.size() - 1;
  const bool completed = status == EXIT_SUCCESS && has_results && complaint.empty();
  const bool refused = status == EXIT_FAILURE && !holds(shown, "grubosc") && one_error_line;
  if (!completed && !refused) {
    std::abort();
  }
  return 0;
}
