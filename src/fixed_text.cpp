#include "fixed_text.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace winding {

bool append_what_fits(char* chars, std::size_t capacity, std::size_t& size, std::string_view part) {
  const std::size_t taken = std::min(part.size(), capacity - size);
  std::copy_n(part.begin(), taken, std::next(chars, static_cast<std::ptrdiff_t>(size)));
  size += taken;
  return taken == part.size();
}

}  // namespace winding
