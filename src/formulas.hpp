#pragma once

namespace winding {

// The three answers of the dialogue, by name.
struct Answers {
  float power = 0.0F;
  float core_area = 0.0F;  // in square centimetres
  float secondary_voltage = 0.0F;
};

// The four results, by name.
struct Results {
  float primary_wire_thickness = 0.0F;
  float secondary_wire_thickness = 0.0F;
  float primary_turns = 0.0F;
  float secondary_turns = 0.0F;
};

// The primary winding's voltage: fixed, never asked for.
inline constexpr double kPrimaryVoltage = 160;

Results calculate(const Answers& answers);

}  // namespace winding
