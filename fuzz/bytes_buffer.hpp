#pragma once

#include <cstddef>
#include <cstdint>
#include <streambuf>

// Reads the fuzzer's bytes in place, so the harness itself holds no copy that
// grows with the input.
class BytesBuffer : public std::streambuf {
 public:
  BytesBuffer(const std::uint8_t* data, std::size_t size) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast,cppcoreguidelines-pro-type-reinterpret-cast)
    char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
    setg(begin, begin, begin + size);
  }
};
