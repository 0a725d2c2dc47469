/*
 * Tests naming a binary compound from a "cation;anion" pair, listing the ion tables, and finding
 * compounds by name or formula. Formulas are marked with backquotes around subscripts, and the
 * lists also mark charges between carets. The exhaustive test pairs every cation with every anion.
 * It checks the formula's atoms against counts that balance the two charges, and that both the
 * name and the plain formula lead back to the pair.
 */
#include "engine/equations/ionic_compounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "engine/notation/formula_parser.h"
#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

// The cases show polyatomic ions in parentheses only when more than one is taken, as in NH4Cl
// against (NH4)2SO4. Hg2 2+ is kept whole, so with chloride it gives Hg2Cl2.
TEST(BinaryCompounds, NamesFromIons) {
  struct Case {
    const char* ions;
    const char* formula;
    const char* name;
  } cases[] = {
      {"Na+;Cl-", "NaCl", "Sodium chloride"},
      {"Fe3+;SO42-", "Fe`2`(SO`4`)`3`", "Iron(III) sulfate"},
      {"NH4+;SO42-", "(NH`4`)`2`SO`4`", "Ammonium sulfate"},
      {"NH4+;Cl-", "NH`4`Cl", "Ammonium chloride"},
      {"Pb4+;O2-", "PbO`2`", "Lead(IV) oxide"},
      {"Pb2+;O2-", "PbO", "Lead(II) oxide"},
      {"Mn7+;O2-", "Mn`2`O`7`", "Manganese(VII) oxide"},
      {"Ca2+;OH-", "Ca(OH)`2`", "Calcium hydroxide"},
      {"Ca2+;Cl-", "CaCl`2`", "Calcium chloride"},
      {"Al3+;O2-", "Al`2`O`3`", "Aluminum oxide"},
      {"H3O+;PO43-", "(H`3`O)`3`PO`4`", "Hydronium phosphate"},
      {"Hg22+;Cl-", "Hg`2`Cl`2`", "Mercury(I) chloride"},
      {"Hg22+;PO43-", "(Hg`2`)`3`(PO`4`)`2`", "Mercury(I) phosphate"},
      {"Na+;BO33-", "Na`3`BO`3`", "Sodium borate"},
      {"Fe3+;O22-", "Fe`2`(O`2`)`3`", "Iron(III) peroxide"},
      {"K+;HCO3-", "KHCO`3`", "Potassium hydrogen carbonate"},
      {"Mo2+;HS-", "Mo(HS)`2`", "Molybdenum(II) hydrogen sulfide"},
  };
  for (const auto& c : cases) {
    BinaryCompound compound;
    SetEngineStatus(kStatusNone);
    ASSERT_EQ(NameBinaryCompound(c.ions, compound), 0) << c.ions << ": " << GetEngineMessage();
    EXPECT_EQ(compound.formula, c.formula) << c.ions;
    EXPECT_EQ(compound.name, c.name) << c.ions;
  }
}

// Every refusal returns 1. Ion texts must match the tables exactly, with the cation first and
// exactly two parts.
TEST(BinaryCompounds, BadIonsAreRefused) {
  const FailureCase cases[] = {
      {"Na+;", 1, kStatusEmptyInput, "no anion"},
      {";Cl-", 1, kStatusEmptyInput, "no cation"},
      {"Na+", 1, kStatusEmptyInput, "no separator"},
      {"", 1, kStatusEmptyInput, "nothing"},
      {"Xx+;Cl-", 1, kStatusNoInputIons, "no such cation"},
      {"Na+;Cl", 1, kStatusNoInputIons, "an anion without its charge"},
      {"na+;Cl-", 1, kStatusNoInputIons, "ion texts are compared as written"},
      {"Cl-;Na+", 1, kStatusNoInputIons, "the ions the wrong way round"},
      {"Fe3+;SO42-;", 1, kStatusNoInputIons, "a third part"},
  };
  ExpectFailures(cases, [](const std::string& input) {
    BinaryCompound compound;
    return NameBinaryCompound(input, compound);
  });
}

// The semicolons separate items, so 45 of them mean 46 cations and 51 mean 52 anions, matching the
// table sizes checked later.
TEST(BinaryCompounds, ListsHoldEveryItemInTableOrder) {
  std::string cations, anions;
  GetIonLists(cations, anions);
  EXPECT_TRUE(cations.starts_with("Li^+^;Na^+^;"));
  EXPECT_NE(cations.find(";Hg`2`^2+^;Hg^2+^;"), std::string::npos);
  EXPECT_TRUE(cations.ends_with(";NH`4`^+^;H`3`O^+^"));
  EXPECT_TRUE(anions.starts_with("H^-^;F^-^;"));
  EXPECT_TRUE(anions.ends_with(";CNS^-^"));
  EXPECT_EQ(std::count(cations.begin(), cations.end(), ';'), 45);
  EXPECT_EQ(std::count(anions.begin(), anions.end(), ';'), 51);
}

// Atoms of a plain formula, by element.
std::map<int, long long> Atoms(std::string_view marked, long long times = 1) {
  ParsedFormula parsed;
  EXPECT_EQ(ParseFormula(FormulaTextFromMarkup(marked), parsed), 0) << marked;
  std::map<int, long long> atoms;
  for (const FormulaElement& e : parsed.elements) atoms[e.index] += e.atoms * times;
  return atoms;
}

// Every pair: the formula parses, its atoms are the ions' atoms in the
// numbers that balance the charges, and its name and formula lead back to it.
TEST(BinaryCompounds, EveryPairIsSoundAndFoundAgain) {
  const auto cations = CationTable();
  const auto anions = AnionTable();
  ASSERT_EQ(cations.size(), 46u);
  ASSERT_EQ(anions.size(), 52u);
  for (int c = 0; c < 46; ++c) {
    for (int a = 0; a < 52; ++a) {
      const IonRecord& cation = cations[static_cast<std::size_t>(c)];
      const IonRecord& anion = anions[static_cast<std::size_t>(a)];
      BinaryCompound compound;
      ASSERT_EQ(NameBinaryCompound(IonText(cation, true) + ';' + IonText(anion, false), compound), 0);
      SCOPED_TRACE(compound.formula + " " + compound.name);
      // Each ion is multiplied by the other's charge over the gcd. For Pb4+ and O2-, the gcd is 2,
      // giving Pb times 1 and O times 2, which is PbO2.
      const int common = std::gcd(cation.charge, anion.charge);
      std::map<int, long long> expected = Atoms(cation.formula, anion.charge / common);
      for (const auto& [element, count] : Atoms(anion.formula, cation.charge / common))
        expected[element] += count;
      EXPECT_EQ(Atoms(compound.formula), expected);

      // A find for anion index 33 reports the pair under row 12, so the search looks for that row
      // instead.
      const int row = a == 33 ? 12 : a;  // the repeated hydrogen carbonate row
      // any_of is used because a formula can match several pairs; PbO2, for example, is both a
      // peroxide and an oxide.
      for (const std::string& query : {compound.name, FormulaTextFromMarkup(compound.formula)}) {
        std::vector<BinaryCompound> found;
        ASSERT_EQ(FindBinaryCompound(query, found), 0) << query;
        EXPECT_TRUE(std::ranges::any_of(found, [&](const BinaryCompound& f) {
          return f.cation == c && f.anion == row;
        })) << query;
      }
    }
  }
}

// Name queries ignore case and blanks, and formulas may be plain or marked. Every match appears as
// "cation;anion;formula;name", one per line, in table order.
TEST(BinaryCompounds, FindGivesEveryMatchInTableOrder) {
  struct Case {
    const char* query;
    const char* expected;
  } cases[] = {
      {"iron(III) sulfate", "Fe^3+^;SO`4`^2-^;Fe`2`(SO`4`)`3`;Iron(III) sulfate"},
      {"  IRON (iii)SULFATE ", "Fe^3+^;SO`4`^2-^;Fe`2`(SO`4`)`3`;Iron(III) sulfate"},
      {"Fe2(SO4)3", "Fe^3+^;SO`4`^2-^;Fe`2`(SO`4`)`3`;Iron(III) sulfate"},
      {"Fe`2`(SO`4`)`3`", "Fe^3+^;SO`4`^2-^;Fe`2`(SO`4`)`3`;Iron(III) sulfate"},
      {"PbO2", "Pb^2+^;O`2`^2-^;PbO`2`;Lead(II) peroxide\nPb^4+^;O^2-^;PbO`2`;Lead(IV) oxide"},
      {"sodium hydrogen carbonate", "Na^+^;HCO`3`^-^;NaHCO`3`;Sodium hydrogen carbonate"},
      {"CO2", "C^4+^;O^2-^;CO`2`;Carbon oxide"},
  };
  for (const auto& c : cases) {
    std::string result;
    SetEngineStatus(kStatusNone);
    EXPECT_EQ(FindBinaryCompound(c.query, result), 0) << c.query << ": " << GetEngineMessage();
    EXPECT_EQ(result, c.expected) << c.query;
  }
  // "nacl" fails even though "NaCl" exists, because a query that is not a known name is read as a
  // case-sensitive formula.
  const FailureCase failures[] = {
      {"", 1, kStatusEmptyInput, "nothing"},
      {" ` ", 1, kStatusEmptyInput, "blanks and markup only"},
      {"iron sulfate", 1, kStatusNoInputIons, "no such name"},
      {"NaCl2", 1, kStatusNoInputIons, "no such formula"},
      {"nacl", 1, kStatusNoInputIons, "a formula keeps its case"},
  };
  ExpectFailures(failures, [](const std::string& input) {
    std::string result;
    return FindBinaryCompound(input, result);
  });
}

}  // namespace
}  // namespace tavilor
