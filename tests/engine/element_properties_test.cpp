/*
 * Checks the sheet ElementProperties builds for an atomic number: its card fields, four headed
 * columns of ten named lines, and no sheet outside the supported range. Each expectation streams
 * the atomic number, or the column/line pair, so a failing row of a case table names itself.
 */
#include "engine/periodic/element_properties.h"

#include <gtest/gtest.h>

namespace tavilor {
namespace {

// Each card field must come from that element's own row, including rows whose crystal picture is
// an empty string and a number beyond the table view.
TEST(ElementProperties, CardAndBoxesComeFromTheElementsRow) {
  const struct {
    int z;
    const char* symbol;
    const char* name;
    const char* massNumber;
    const char* type;
    const char* picture;
  } cases[] = {
      {1, "H", "Hydrogen", "1", "Non-metal", "Hex"},
      {26, "Fe", "Iron", "56", "Transition Metal", "Bcc"},
      {13, "Al", "Aluminium", "27", "Post-transition Metal", "Fcc"},  // British names
      {86, "Rn", "Radon", "222", "Noble Gas", ""},                    // no crystal picture
      {109, "Mt", "Meitnerium", "268", "Transition Metal", ""},       // past the table view's 104
  };
  for (const auto& c : cases) {
    const auto sheet = ElementProperties(c.z);
    // ASSERT returns from the whole test at a missing sheet, so the field checks below never
    // dereference an empty result.
    ASSERT_TRUE(sheet) << c.z;
    EXPECT_EQ(sheet->atomicNumber, c.z);
    EXPECT_EQ(sheet->symbol, c.symbol) << c.z;
    EXPECT_EQ(sheet->name, c.name) << c.z;
    EXPECT_EQ(sheet->massNumber, c.massNumber) << c.z;
    EXPECT_EQ(sheet->elementType, c.type) << c.z;
    EXPECT_EQ(sheet->crystalPicture, c.picture) << c.z;
  }
}

// Iron's sheet shows how its row is split: a quoted field with commas stays one value, an empty
// cell reads as N/A, and each column's lines follow its header names in order.
TEST(ElementProperties, FourColumnsOfTenNamedByTheHeaders) {
  const auto iron = ElementProperties(26);
  ASSERT_TRUE(iron);
  const struct {
    std::size_t column;
    std::size_t line;
    const char* name;
    const char* value;
  } cases[] = {
      {0, 0, "Atomic Number", "26"},
      {0, 9, "Stable Isotope", "54Fe, 56Fe, 57Fe, 58Fe"},  // a quoted field with commas
      {1, 0, "Melting Point (C)", "1537.85"},
      {1, 3, "Density (g/cc)", "7.86"},
      {1, 4, "Expansion Coefficient (cm*1E6/C)", "N/A"},  // an empty cell
      {1, 9, "Heat of Sublimation", "N/A"},
      {2, 0, "Thermal Conductivity (Q/cm C) @25C", "80.4"},
      {2, 9, "Specific Heat (J/K mol) @1000K, 1 atm", "N/A"},
      {3, 0, "Electron Configuration", "[Ar]4s^2^3d^6^"},
      {3, 2, "Oxidation State", "+6, +3, +2, 0, -2"},
      {3, 9, "Ionization Potential (M J/mol), V", "7.236"},
  };
  const char* headings[] = {"Atomic Properties", "Physical Properties", "Thermodynamic Properties",
                            "Electronic Properties"};
  // The headings array has four entries, so kPropertyColumnCount must be 4; every column holds
  // exactly ten lines, which keeps line indices 0 to 9 below in range.
  for (std::size_t c = 0; c < kPropertyColumnCount; ++c) {
    EXPECT_EQ(iron->columns[c].heading, headings[c]);
    EXPECT_EQ(iron->columns[c].lines.size(), 10u) << c;
  }
  for (const auto& c : cases) {
    const PropertyLine& line = iron->columns[c.column].lines[c.line];
    EXPECT_EQ(line.name, c.name) << c.column << "/" << c.line;
    EXPECT_EQ(line.value, c.value) << c.column << "/" << c.line;
    // Only the electron configuration is drawn as marked text.
    EXPECT_EQ(line.marked, c.column == 3 && c.line == 0) << c.column << "/" << c.line;
  }
}

// Zero, negative numbers and numbers from 110 up give no sheet, while 109 in the first test still
// does.
TEST(ElementProperties, NoSheetOutsideTheTable) {
  for (const int z : {0, -1, 110, 111, 1000000}) EXPECT_FALSE(ElementProperties(z)) << z;
}

}  // namespace
}  // namespace tavilor
