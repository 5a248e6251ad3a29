#include "page_fields.hpp"

#include <array>

namespace winding::page {

const std::array<ConverterField, kConverterFieldCount> kConverterFields{{
    {"centre-tap", "symetryczne"},
    {"rectifier", "prostownik"},
    {"frequency", "czestotliwosc"},
}};

const char* const kSwitchedOn = "tak";

const std::array<const char*, 3> kRectifierValues{"", "schottky", "krzemowe"};

}  // namespace winding::page
