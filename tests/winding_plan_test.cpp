// What to wind beside the exact results: whole turns, rounded up but never
// past a count that is whole within a float's error, and the thinnest
// nominal wire not thinner than the computed one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "formulas.hpp"
#include "winding_plan.hpp"

namespace {

using winding::WireFit;

struct TurnsCase {
  double exact;
  double whole;
};

TEST(WholeTurns, RoundedUpAtLeastOneAndNeverPastAWholeCount) {
  const std::vector<TurnsCase> cases{
      {5.3, 6},
      {8.48, 9},
      // A core of 5,3 cm², as the calculation takes it, gives 10 turns.
      {static_cast<double>(winding::kTurnsConstant / 5.3F), 10},
      {10, 10},
      {10.000001, 10},  // a float's last bit above 10
      {9.999999, 10},
      {10.0001, 11},
      // Below one turn, one.
      {0.636, 1},
      {0.99999994, 1},
      {1e-30, 1},
      {1.0000001, 1},
      {1.001, 2},
      // Counts beyond a float's fraction are whole already.
      {3e38, 3e38},
  };
  for (const TurnsCase& each : cases) {
    EXPECT_EQ(winding::whole_turns(each.exact), each.whole) << each.exact;
  }
}

struct WireCase {
  double diameter;
  WireFit fit;
  std::uint16_t micrometres;
};

TEST(NominalWire, TheThinnestOfTheSeriesNotThinnerThanComputed) {
  const std::vector<WireCase> cases{
      {static_cast<double>(0.6F), WireFit::nominal, 600},  // exactly nominal
      {0.59902, WireFit::nominal, 600},
      {0.6001, WireFit::nominal, 630},  // just above one
      {2.18731, WireFit::nominal, 2240},
      {0.09, WireFit::nominal, 90},  // the last of R20
      {0.0905, WireFit::nominal, 100},
      {0.1001, WireFit::nominal, 106},  // R40 from 0,100
      // The ends of the series, and past them.
      {static_cast<double>(0.02F), WireFit::nominal, 20},
      {0.0199, WireFit::thinner_than_series, 0},
      {1.19684e-21, WireFit::thinner_than_series, 0},
      {static_cast<double>(5.0F), WireFit::nominal, 5000},
      {4.99, WireFit::nominal, 5000},
      {5.001, WireFit::thicker_than_series, 0},
  };
  for (const WireCase& each : cases) {
    const winding::Wire wire = winding::nominal_wire(each.diameter);
    EXPECT_EQ(wire.fit, each.fit) << each.diameter;
    EXPECT_EQ(wire.micrometres, each.micrometres) << each.diameter;
  }
}

TEST(NominalWire, TheSeriesRisesAndEndsWhereItsStandardDoes) {
  EXPECT_EQ(std::adjacent_find(winding::kNominalWires.begin(), winding::kNominalWires.end(),
                               std::greater_equal<>()),
            winding::kNominalWires.end());
  EXPECT_EQ(winding::kNominalWires.front(), 20);
  EXPECT_EQ(winding::kNominalWires.back(), 5000);
}

struct PlanCase {
  winding::Answers answers;
  double primary_turns;
  double secondary_turns;
  double secondary_voltage;
  bool primary_below_one;
  bool secondary_below_one;
};

TEST(WindingPlan, AWireShownNominalIsThatWire) {
  // 0,600002 mm, which the results show as 0,6 mm.
  const winding::Answers answers{251.32035F, 10, 160};
  const winding::Results results = winding::calculate(answers);
  EXPECT_GT(results.primary_wire_thickness, 0.6F);
  const winding::WindingPlan plan = winding::plan_windings(answers, results);
  EXPECT_EQ(plan.windings[0].wire.micrometres, 600);
}

TEST(WindingPlan, WholePrimaryTurnsAndTheSecondaryScaledFromThem) {
  const std::vector<PlanCase> cases{
      // z1 = 8,48 and z2 = 0,636: 9 turns, and even one secondary turn gives
      // 160 / 9 V.
      {{250.5F, 6.25F, 12}, 9, 1, 160.0 / 9, false, true},
      {{100, 10, 12}, 6, 1, 160.0 / 6, false, true},
      {{500, 1, 230}, 53, 77, 160.0 * 77 / 53, false, false},
      // Whole within a float's error: 10 turns, and 1 at 16 V.
      {{100, 5.3F, 16}, 10, 1, 16, false, false},
      {{100, 0.53F, 1.6F}, 100, 1, 1.6, false, false},
      // A core larger than one turn needs: one turn.
      {{100, 100, 80}, 1, 1, 160, true, true},
      // As the results are written: 5,99999... is shown as 6 turns, and so wound.
      {{100, 8.83333F, 12}, 6, 1, 160.0 / 6, false, true},
  };
  for (const PlanCase& each : cases) {
    const winding::WindingPlan plan =
        winding::plan_windings(each.answers, winding::calculate(each.answers));
    const winding::Answers& answers = each.answers;
    SCOPED_TRACE(::testing::Message() << answers.power << " W, " << answers.core_area << " cm², "
                                      << answers.secondary_voltage << " V");
    const winding::WoundWinding& primary = plan.windings[0];
    const winding::WoundWinding& secondary = plan.windings[1];
    EXPECT_EQ(std::make_tuple(primary.turns, secondary.turns, primary.below_one_turn,
                              secondary.below_one_turn),
              std::make_tuple(each.primary_turns, each.secondary_turns, each.primary_below_one,
                              each.secondary_below_one));
    EXPECT_DOUBLE_EQ(plan.secondary_voltage, each.secondary_voltage);
  }
}

}  // namespace
