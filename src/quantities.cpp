#include "quantities.hpp"

#include <array>

#include "formulas.hpp"

namespace winding {

const std::array<Question, kQuestionCount> kQuestions{{
    {"power", "W", "moc", &Answers::power},
    {"core-area", "cm²", "przekroj", &Answers::core_area},
    {"secondary-voltage", "V", "napiecie", &Answers::secondary_voltage},
}};

const std::array<ResultLine, kResultCount> kResultLines{{
    {"primary-wire-thickness", "mm", &Results::primary_wire_thickness},
    {"secondary-wire-thickness", "mm", &Results::secondary_wire_thickness},
    {"primary-turns", "", &Results::primary_turns},
    {"secondary-turns", "", &Results::secondary_turns},
}};

}  // namespace winding
