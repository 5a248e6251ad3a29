#include "converter.hpp"

#include "formulas.hpp"

namespace winding {

double rectifier_drops(const Converter& converter) {
  const double diode = converter.rectifier == Rectifier::schottky       ? kSchottkyDrop
                       : converter.rectifier == Rectifier::fast_silicon ? kFastSiliconDrop
                                                                        : 0;
  return converter.secondary == Secondary::centre_tapped ? diode : 2 * diode;
}

Answers secondary_answers(const Answers& answers, const Converter& converter) {
  Answers secondary = answers;
  if (converter.secondary == Secondary::centre_tapped) {
    secondary.power /= 2;
  }
  return secondary;
}

Results winding_results(const Answers& answers, const Converter& converter) {
  Results results = calculate(answers);
  if (converter.secondary == Secondary::centre_tapped) {
    const Results half = calculate(secondary_answers(answers, converter));
    results.secondary_wire_thickness = half.secondary_wire_thickness;
    results.secondary_current = half.secondary_current;
    results.secondary_wire_area = half.secondary_wire_area;
  }
  return results;
}

}  // namespace winding
