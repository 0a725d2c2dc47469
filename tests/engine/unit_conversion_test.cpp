// Unit conversion and the constants table: every category converts both
// ways, the factors keep the defining relations of the units, temperatures
// stop at absolute zero, and the table agrees with the converter.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mathreview/physical_constants.h"
#include "engine/mathreview/unit_conversion.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"
#include "test_support.h"

namespace tavilor {
namespace {

// "category;k;value" as tavilor-calc takes it.
int Convert(std::string_view input, std::string& result) {
  // Splits at the first ';'. The category must be a whole number in -1000..1000, so out-of-range
  // categories such as 10 still reach ConvertUnits and get its status. With no ';', the rest
  // passed on is empty.
  const std::size_t split = input.find(';');
  int category = 0;
  if (ReadWholeNumber(input.substr(0, split), -1000, 1000, category) != 0) return 1;
  return ConvertUnits(category, split == std::string_view::npos ? "" : input.substr(split + 1), result);
}

// Each result lists the value in every unit of the category, in the unit list's order, separated
// by ';'. Each value has its unit's label in parentheses, or a blank when the unit has none, and
// marks like ^-10^ are superscripts. A plain 1 gives four significant figures and temperatures get
// at least five. A value typed with more figures keeps them, as 1.000000 miles gives seven.
TEST(UnitConversion, EveryCategory) {
  const ResultCase cases[] = {
      {"0;5;1",
       "1.000x10^-10^(m);1.000x10^-8^(cm);1.000x10^-7^(mm);1.000x10^-4^ ;0.1000(nm);1.000(\u00C5);"
       "1.000x10^5^ ;1.000x10^-13^(km);3.937x10^-9^(in);3.281x10^-10^(ft);1.094x10^-10^(yd);6.214x10^-14^ ;",
       "length from angstroms: Micron, Fermi and Mile carry no label"},
      {"0;11;1.000000",
       "1.609344x10^3^(m);1.609344x10^5^(cm);1.609344x10^6^(mm);1.609344x10^9^ ;"
       "1.609344x10^12^(nm);1.609344x10^13^(\u00C5);1.609344x10^18^ ;1.609344(km);"
       "6.336000x10^4^(in);5.280000x10^3^(ft);1.760000x10^3^(yd);1.000000 ;",
       "a mile is 5280 feet exactly; seven figures typed, seven given"},
      {"1;0;1",
       "1.000(kg);1.000x10^3^(g);1.543x10^4^(gr);5.644x10^2^(dr);35.27(oz);2.205(lb);"
       "6.022x10^26^(amu);1.102x10^-3^(t);1.000x10^-3^(t);",
       "mass from kilograms"},
      {"1;7;1",
       "9.072x10^2^(kg);9.072x10^5^(g);1.400x10^7^(gr);5.120x10^5^(dr);3.200x10^4^(oz);"
       "2.000x10^3^(lb);5.463x10^29^(amu);1.000(t);0.9072(t);",
       "a ton is 2000 pounds, 32000 ounces, 14 million grains"},
      {"2;7;1",
       "6.048x10^5^(s);6.048x10^14^ ;6.048x10^11^ ;6.048x10^8^ ;1.008x10^4^(m);1.680x10^2^(h);"
       "7.000(d);1.000(w);",
       "time from weeks"},
      {"3;6;1",
       "4.047x10^3^(m)^2^;4.047x10^7^(cm)^2^;4.047x10^9^(mm)^2^;6.273x10^6^(in)^2^;"
       "4.356x10^4^(ft)^2^;4.840x10^3^(yd)^2^;1.000 ;1.563x10^-3^ ;",
       "an acre is 43560 square feet, 1/640 square mile"},
      {"4;8;1",
       "9.464x10^-4^(m)^3^;0.9464(L);9.464x10^2^(cm)^3^;9.464x10^5^(mm)^3^;57.75(in)^3^;"
       "0.03342(ft)^3^;1.238x10^-3^(yd)^3^;0.2500(gal);1.000(qt);32.00(oz);",
       "a quart is 0.9464 L and 32 fluid ounces"},
      {"5;0;180", "1.800x10^2^ ;3.142(rad);0.5000(rev);1.080x10^4^ ;6.480x10^5^ ;",
       "180 degrees are pi radians"},
      {"6;1;100", "3.7315x10^2^ K;1.0000x10^2^\u00B0C;2.1200x10^2^\u00B0F;",
       "temperatures have at least five figures"},
      {"6;1;-40", "2.3315x10^2^ K;-40.000\u00B0C;-40.000\u00B0F;", "-40 is the same on both scales"},
      {"6;2;98.6", "3.1015x10^2^ K;37.000\u00B0C;98.600\u00B0F;", "body temperature"},
      {"6;0;0", "0 K;-2.7315x10^2^\u00B0C;-4.5967x10^2^\u00B0F;", "absolute zero itself converts"},
      {"6;2;-459.67", "0 K;-2.7315x10^2^\u00B0C;-4.5967x10^2^\u00B0F;",
       "absolute zero in Fahrenheit, a hair below 0 K after rounding"},
      {"6;1;25.000000", "2.9815000x10^2^ K;25.000000\u00B0C;77.000000\u00B0F;",
       "more figures typed, more given"},
      {"7;5;1", "4.448(N);4.448x10^5^;4.536x10^2^;0.4536;32.17;1.000;",
       "a pound force is g pounds; only newtons carry a label"},
      {"8;2;1",
       "4.184x10^3^(J);1.162x10^-3^(kWh);1.000(kcal);4.184x10^10^ ;2.611x10^22^(eV);"
       "2.106x10^26^(cm^-1^);",
       "the kilocalorie Hess's law uses"},
      {"8;4;1",
       "1.602x10^-19^(J);4.450x10^-26^(kWh);3.829x10^-23^(kcal);1.602x10^-12^ ;1.000(eV);"
       "8.066x10^3^(cm^-1^);",
       "an electron volt is e joules, 8066 wavenumbers"},
      {"9;3;1", "1.013x10^5^(N m^-2^);7.600x10^2^(mm Hg);1.013x10^3^(mbar);1.000(atm);14.70(lbf in^-2^);",
       "1 atm is 760 torr exactly"},
      {"9;1;760", "1.013x10^5^(N m^-2^);7.600x10^2^(mm Hg);1.013x10^3^(mbar);1.000(atm);14.70(lbf in^-2^);",
       "and back"},
      {"1;0;9.109e-31",
       "9.109x10^-31^(kg);9.109x10^-28^(g);1.406x10^-26^(gr);5.141x10^-28^(dr);"
       "3.213x10^-29^(oz);2.008x10^-30^(lb);5.486x10^-4^(amu);1.004x10^-33^(t);9.109x10^-34^(t);",
       "an electron's mass is a value, not zero"},
      {"0;0;2.5x10-3",
       "2.500x10^-3^(m);0.2500(cm);2.500(mm);2.500x10^3^ ;2.500x10^6^(nm);2.500x10^7^(\u00C5);"
       "2.500x10^12^ ;2.500x10^-6^(km);0.09843(in);8.202x10^-3^(ft);2.734x10^-3^(yd);1.553x10^-6^ ;",
       "typed with x10"},
  };
  ExpectResults(cases, Convert);
}

// Each unit of each category, one of it converted to the first unit and
// that value converted back, gives one again.
TEST(UnitConversion, EveryUnitConvertsBothWays) {
  // There are ten categories, and eleven figures typed give sigFigs 11. The first unit's value is
  // printed with to_chars, the shortest text that reads back as the same double, then converted
  // back, so any drift comes from the factors alone and is held to 1e-12.
  const auto categories = UnitCategories();
  ASSERT_EQ(categories.size(), 10u);
  for (int category = 0; category < static_cast<int>(categories.size()); ++category) {
    const int count = static_cast<int>(categories[category].units.size());
    for (int unit = 0; unit < count; ++unit) {
      SCOPED_TRACE(std::string(categories[category].name) + " " +
                   std::string(categories[category].units[unit].name));
      ConversionResult there;
      ASSERT_EQ(ComputeConversion(category, unit, "1.0000000000", there), 0) << GetEngineMessage();
      ASSERT_EQ(static_cast<int>(there.units.size()), count);
      EXPECT_EQ(there.sigFigs, 11);
      char first[64];
      const auto end = std::to_chars(first, first + sizeof first, there.units[0].value).ptr;
      ConversionResult back;
      ASSERT_EQ(ComputeConversion(category, 0, std::string_view(first, end - first), back), 0);
      EXPECT_NEAR(back.units[unit].value, 1.0, 1e-12);
    }
  }
}

// Zero and negatives are refused, except that temperature accepts 0 K and fails only below
// absolute zero. Unit indices run 0..11 for length and 0..2 for temperature, and categories run
// 0..9. The last two rows overflow: a mile is about 1.6e18 fermis, so 1e300 miles is past the
// largest double, and 1e-300 fermis in miles falls below the normal range.
TEST(UnitConversion, RefusedInput) {
  const FailureCase refused[] = {
      {"0;0;0", 1, kStatusNotPositiveNumber, "zero length"},
      {"9;3;-1", 1, kStatusNotPositiveNumber, "a negative pressure"},
      {"6;1;-300", 1, kStatusOutOfRange, "below absolute zero in Celsius"},
      {"6;0;-1", 1, kStatusOutOfRange, "a negative kelvin"},
      {"6;2;-460", 1, kStatusOutOfRange, "below absolute zero in Fahrenheit"},
      {"0;0;1,5", 1, kStatusIllegalNumber, "a decimal comma"},
      {"0;0;5kg", 1, kStatusIllegalNumber, "a unit in the value"},
      {"0;0;1.2.3", 1, kStatusIllegalNumber, "two points"},
      {"0;0;5e1.5", 1, kStatusFractionalPower, "a fractional power"},
      {"0;0;", 1, kStatusIllegalNumber, "no value"},
      {"0;x;1", 1, kStatusIllegalNumber, "the unit is a whole number"},
      {"0;12;1", 1, kStatusOutOfRange, "length has twelve units"},
      {"6;3;1", 1, kStatusOutOfRange, "temperature has three"},
      {"0;-1;1", 1, kStatusOutOfRange, "no unit before the first"},
      {"10;0;1", 1, kStatusOutOfRange, "ten categories"},
      {"0;11;1e300", 1, kStatusOutOfRange, "a mile of 1e300 in fermis is beyond the range of numbers"},
      {"0;6;1e-300", 1, kStatusOutOfRange, "and a fermi of 1e-300 in miles below it"},
  };
  ExpectFailures(refused, TextEntryCode(Convert));
}

TEST(UnitConversion, UnitNames) {
  const ResultCase cases[] = {
      {"0", "Meter;Centimeter;Millimeter;Micron;Nanometer;Angstrom;Fermi;Kilometer;Inch;Foot;Yard;Mile",
       "length"},
      {"6", "Kelvin;Celsius;Fahrenheit", "temperature"},
      {"8", "Joule;Kilowatthour;Kilocalorie;Erg;Electron volt;Centimeter^-1^",
       "energy, names in marked text"},
  };
  // The category is read without checking ReadWholeNumber's code, since every row's input is a
  // valid number.
  ExpectResults(cases, [](std::string_view input, std::string& result) {
    int category = 0;
    ReadWholeNumber(input, 0, 100, category);
    return ListUnits(category, result);
  });
  // Ten is past the last category, so ListUnits returns 1, sets the out-of-range status and
  // empties the stale text.
  std::string names = "stale";
  SetEngineStatus(kStatusNone);
  EXPECT_EQ(ListUnits(10, names), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusOutOfRange);
  EXPECT_EQ(names, "");
}

// "6.02214076 x 10^23^ mol^-1^" -> 6.02214076e23; "96,485.33212 C" -> 96485.33212.
double ValueOf(std::string_view text) {
  // Digits run up to the first space, with thousands commas dropped. The text after that space
  // matters only when it starts with " x 10^", whose exponent is read up to the closing caret. A
  // mantissa that from_chars cannot read stays 0.
  std::string digits;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != ' '; ++i)
    if (text[i] != ',') digits += text[i];
  double mantissa = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), mantissa);
  if (text.substr(i).starts_with(" x 10^")) {
    const std::string_view power = text.substr(i + 6);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    return mantissa * std::pow(10.0, exponent);
  }
  return mantissa;
}

TEST(PhysicalConstants, TheTable) {
  std::string text;
  ASSERT_EQ(ListPhysicalConstants(text), 0);
  std::vector<std::string> rows;
  std::size_t start = 0;
  // Rows are split on '|', and each must have exactly three ';'-separated fields, as row 6 shows:
  // name, symbol and value. Four rows start with ";;" and so have no name or symbol of their own.
  for (std::size_t end; (end = text.find('|', start)) != std::string::npos; start = end + 1)
    rows.push_back(text.substr(start, end - start));
  rows.push_back(text.substr(start));
  ASSERT_EQ(rows.size(), 19u);
  int continuations = 0;
  for (const std::string& row : rows) {
    EXPECT_EQ(std::count(row.begin(), row.end(), ';'), 2) << row;
    if (row.starts_with(";;")) ++continuations;
  }
  EXPECT_EQ(continuations, 4);
  EXPECT_EQ(rows[6], "Electron volt;eV;1.602176634 x 10^-19^ J");
  EXPECT_LT(text.size(), 1024u);  // the page's buffer
}

// The values shown are the ones the converter computes with, and the derived
// ones follow from the defining constants.
TEST(PhysicalConstants, AgreeWithTheConverterAndEachOther) {
  // Row indices are fixed positions in PhysicalConstants(). Rows 5 and 6 both carry e, row 6 being
  // the electron volt in joules. The derived rows are compared with an absolute tolerance chosen
  // for each row.
  const auto rows = PhysicalConstants();
  auto value = [&](std::size_t row) { return ValueOf(rows[row].value); };
  EXPECT_DOUBLE_EQ(value(0), kStandardAtmosphere);
  EXPECT_DOUBLE_EQ(value(1), kAtomicMassUnit);
  EXPECT_DOUBLE_EQ(value(2), kAvogadroNumber);
  EXPECT_DOUBLE_EQ(value(4), kBoltzmannConstant);
  EXPECT_DOUBLE_EQ(value(5), kElementaryCharge);
  EXPECT_DOUBLE_EQ(value(6), kElementaryCharge);
  EXPECT_DOUBLE_EQ(value(17), kPlanckConstant);
  EXPECT_DOUBLE_EQ(value(18), kSpeedOfLight);
  EXPECT_NEAR(value(8), kAvogadroNumber * kElementaryCharge, 1e-5);      // F = N_A e
  EXPECT_NEAR(value(9), kAvogadroNumber * kBoltzmannConstant, 1e-9);     // R = N_A k
  EXPECT_NEAR(value(10), value(9) / kStandardAtmosphere * 1000, 1e-11);  // L atm
  EXPECT_NEAR(value(12), value(11) / kAtomicMassUnit, 1e-14);            // m_e in u
  EXPECT_NEAR(value(14), value(13) / kAtomicMassUnit, 1e-10);            // m_n in u
  EXPECT_NEAR(value(16), value(15) / kAtomicMassUnit, 1e-10);            // m_p in u
  // The converter's electron volt and atomic mass unit.
  ConversionResult r;
  // EXPECT_EQ, not a tolerance: one electron volt in joules and one atomic mass unit (mass unit 6)
  // in kilograms must equal the table's constants exactly, so the converter and the table use the
  // same values.
  ASSERT_EQ(ComputeConversion(8, 4, "1.000000000", r), 0);
  EXPECT_EQ(r.units[0].value, kElementaryCharge);
  ASSERT_EQ(ComputeConversion(1, 6, "1.000000000", r), 0);
  EXPECT_EQ(r.units[0].value, kAtomicMassUnit);
}

}  // namespace
}  // namespace tavilor
