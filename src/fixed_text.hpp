#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace winding {

// Text of at most Capacity bytes held in place, so that making it allocates
// nothing. It is sized for what it holds; anything that would go past its end
// is cut, never written beyond it.
template <std::size_t Capacity>
class FixedText {
 public:
  [[nodiscard]] std::string_view view() const { return {chars_.data(), size_}; }

  FixedText& operator+=(std::string_view part) {
    const std::size_t taken = std::min(part.size(), Capacity - size_);
    std::copy_n(part.begin(), taken, chars_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += taken;
    return *this;
  }

 private:
  std::array<char, Capacity> chars_{};
  std::size_t size_ = 0;
};

}  // namespace winding
