/*
 * Exercises the notation element table: symbol lookup from two characters or a string, each row's
 * mass, mass text, decimals and valence, electronegativity by atomic number, and the element test.
 * Index 0 holds the electron 'e', so indices run from 0 to kElementCount - 1, and for the elements
 * each index equals the atomic number. The mass texts are checked against the numeric masses
 * because their decimals set the precision of mass results.
 */
#include "engine/notation/element_table.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string_view>

namespace tavilor {
namespace {

// A one-letter symbol is looked up with a blank second character; both characters must match
// exactly, so 'CO' and 'co' miss while 'Co' finds 27.
TEST(ElementTable, FindElementIsExactAndCaseSensitive) {
  struct Case {
    char first;
    char second;
    int index;
  } cases[] = {
      {'C', 'o', 27},
      {'C', 'O', kElementNotFound},
      {'C', ' ', 6},
      {'e', ' ', 0},
      {'H', ' ', 1},
      {'F', 'e', 26},
      {'L', 'r', 103},
      {'X', 'x', kElementNotFound},
      {'c', 'o', kElementNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(FindElement(c.first, c.second), c.index) << c.first << c.second;

  // The string form takes one or two letters and nothing more, so the trailing 3 in Fe3 and the
  // empty string both give kElementNotFound.
  EXPECT_EQ(FindElement("Na"), 11);
  EXPECT_EQ(FindElement("N"), 7);
  EXPECT_EQ(FindElement(""), kElementNotFound);
  EXPECT_EQ(FindElement("Fe3"), kElementNotFound);
}

// massDecimals counts the digits after the point in massText: 118.710 has 3 and 65.38 has 2, and a
// whole mass such as 98.0 still carries one decimal.
TEST(ElementTable, MassesDecimalsAndValence) {
  struct Case {
    int index;
    const char* symbol;
    double mass;
    const char* massText;
    int decimals;
    int valence;
  } cases[] = {
      {0, "e ", 0.0, "0.0", 1, 0},         {1, "H ", 1.00794, "1.00794", 5, 1},
      {8, "O ", 15.9994, "15.9994", 4, 6}, {17, "Cl", 35.453, "35.453", 3, 7},
      {26, "Fe", 55.847, "55.847", 3, 2},  {30, "Zn", 65.38, "65.38", 2, 2},
      {43, "Tc", 98.0, "98.0", 1, 2},      {50, "Sn", 118.710, "118.710", 3, 4},
      {82, "Pb", 207.2, "207.2", 1, 4},    {103, "Lr", 260.0, "260.0", 1, 2},
  };
  for (const auto& c : cases) {
    const ElementRecord& e = Element(c.index);
    // Only the two symbol characters are compared, a trailing blank included.
    EXPECT_EQ(std::string_view(e.symbol, 2), c.symbol) << c.index;
    EXPECT_DOUBLE_EQ(e.atomicMass, c.mass) << c.index;
    EXPECT_STREQ(e.massText, c.massText) << c.index;
    EXPECT_EQ(e.massDecimals, c.decimals) << c.index;
    EXPECT_EQ(e.valenceElectrons, c.valence) << c.index;
  }
}

// Every mass text must read back as the mass, and its decimals must match,
// since the decimals set the precision of every mass result.
TEST(ElementTable, MassTextsAgreeWithMassesAndDecimals) {
  for (int i = 0; i < kElementCount; ++i) {
    const ElementRecord& e = Element(i);
    const std::string_view text = e.massText;
    ASSERT_LT(text.size(), 12u) << i;
    double value = -1;
    // from_chars must consume the whole text, so any character left after the number fails the
    // check instead of being ignored.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << i;
    EXPECT_EQ(value, e.atomicMass) << i;
    const auto point = text.find('.');
    ASSERT_NE(point, std::string_view::npos) << i;
    EXPECT_EQ(static_cast<int>(text.size() - point - 1), e.massDecimals) << i;
    // First letter upper case, second lower case or a blank.
    EXPECT_TRUE(i == 0 || (e.symbol[0] >= 'A' && e.symbol[0] <= 'Z')) << i;
    EXPECT_TRUE(e.symbol[1] == ' ' || (e.symbol[1] >= 'a' && e.symbol[1] <= 'z')) << i;
    // Looking each symbol back up must give its own index, which shows that no two rows share a
    // symbol.
    EXPECT_EQ(FindElement(e.symbol[0], e.symbol[1]), i) << i;
  }
}

// Electronegativity returns 0.0 where there is no value: 0, negative numbers, 2, and 92, 93 and
// 103 among these cases.
TEST(ElementTable, Electronegativity) {
  struct Case {
    int z;
    double value;
  } cases[] = {
      {1, 2.1},  {2, 0.0},  {8, 3.5}, {9, 4.0},  {55, 0.7},  {87, 0.7}, {26, 1.8},
      {79, 2.4}, {92, 0.0}, {0, 0.0}, {93, 0.0}, {103, 0.0}, {-1, 0.0},  // none beyond uranium
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Electronegativity(c.z), c.value) << c.z;
}

// Each upper-case first letter is paired with a blank (the 'a' - 1 step) and with every lower-case
// letter, so the count of accepted pairs must equal all table rows but the electron's.
TEST(ElementTable, IsElementSymbolFollowsTheTable) {
  int symbols = 0;
  for (char first = 'A'; first <= 'Z'; ++first) {
    for (char second = 'a' - 1; second <= 'z'; ++second) {
      const char s = second < 'a' ? ' ' : second;
      const int index = FindElement(first, s);
      EXPECT_EQ(IsElementSymbol(first, s), index != kElementNotFound && index != 0) << first << s;
      symbols += IsElementSymbol(first, s);
    }
  }
  EXPECT_EQ(symbols, kElementCount - 1);
  EXPECT_FALSE(IsElementSymbol('e', ' '));  // the electron is no element
  EXPECT_FALSE(IsElementSymbol('C', 'L'));
  EXPECT_FALSE(IsElementSymbol('\xc3', ' '));
}

}  // namespace
}  // namespace tavilor
