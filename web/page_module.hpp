#pragma once

// What the page's two WebAssembly modules share: the calculator, which the
// page runs, and its texts, which the build runs to write into the page.

#include <cstddef>
#include <string_view>

#include "fixed_text.hpp"

// What a module gives the page, by name; it takes nothing from it.
#define WINDING_EXPORT(name) extern "C" __attribute__((used, export_name(#name)))

namespace winding::page {

// Named texts, one after another, in place: a name, then its text in one or
// more parts, each ended by a NUL. The page fills the elements named after
// each name with its text.
class NamedTexts {
 public:
  // Starts a text named `prefix` followed by `key`; its parts follow.
  NamedTexts& name(std::string_view prefix, std::string_view key) {
    bytes_ += prefix;
    bytes_ += key;
    return end();
  }
  NamedTexts& operator+=(std::string_view part) {
    bytes_ += part;
    return *this;
  }
  NamedTexts& end() {
    bytes_ += std::string_view("\0", 1);
    return *this;
  }
  void add(std::string_view prefix, std::string_view key, std::string_view text) {
    name(prefix, key);
    bytes_ += text;
    end();
  }
  void clear() { bytes_ = {}; }
  [[nodiscard]] const char* data() const { return bytes_.view().data(); }
  // Their size in bytes; -1 if they did not fit, which is a fault of the page.
  [[nodiscard]] int size() const {
    return bytes_.cut() ? -1 : static_cast<int>(bytes_.view().size());
  }

 private:
  // Never full: a calculation's texts, three error lines of at most 512 bytes
  // among them, take less than half of it.
  FixedText<4096> bytes_;
};

}  // namespace winding::page
