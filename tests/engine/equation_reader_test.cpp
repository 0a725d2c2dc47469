/*
 * Tests ReadEquation, which turns marked equation text into an EquationWork record of species with
 * their text, state, charge and element counts. Describe flattens that record into one comparable
 * string, and Read applies MarkupToKinds first, where backticks mark subscripts and carets
 * superscripts. Further tests cover charges and electrons, the separate steps StripCoefficients,
 * MarkElectrons and ParseCharges, the record limits, agreement with ParseFormula, and
 * CheckElements.
 */
#include "engine/equations/equation_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/notation/formula_parser.h"
#include "engine/pages/engine_status.h"
#include "test_support.h"

namespace tavilor {
namespace {

// One line per species: text[state,charge]: symbol count, ...; reactants end at "=".
std::string Describe(const EquationWork& w) {
  // Species after the first are joined by ' = ' at reactantCount and by ' | ' otherwise; the
  // bracket appears only when state or charge is nonzero, and each entry is written as its symbol
  // followed by its count.
  std::string out;
  for (int s = 0; s < w.speciesCount; ++s) {
    if (s > 0) out += s == w.reactantCount ? " = " : " | ";
    out += w.speciesText[s];
    if (w.state[s] != 0 || w.charge[s] != 0) {
      out += "[" + std::to_string(w.state[s]) + "," + std::to_string(w.charge[s]) + "]";
    }
    out += ":";
    for (int e = 0; e < w.entryCount[s]; ++e) {
      out += " " + std::string(w.Symbol(s, e)) + std::to_string(w.atomCount[s][e]);
    }
  }
  return out;
}

// ReadEquation is called without its third argument, which lets the reader mark electrons;
// ElectronNeedsMarking passes false to show the difference.
int Read(std::string_view marked, EquationWork& work) {
  return ReadEquation(MarkupToKinds(marked), work);
}

// Coefficients are dropped, groups multiply their contents, and a dot or * adds the part after it
// times its leading count, so CuSO4.5H2O has O 4 + 5 = 9 and H 10. Repeated symbols merge in the
// order they first appear, and the states read here as (g) 1, (l) 2, (s) 3 and (aq) 4, in either
// letter case.
TEST(EquationReader, AcceptedSyntax) {
  struct Case {
    const char* marked;
    const char* record;
    const char* why;
  } cases[] = {
      {"H`2` + O`2` = H`2`O", "H2: H2 | O2: O2 = H2O: H2 O1", "plain equation"},
      {"2H`2` + 3 O`2` --> 2H`2`O", "H2: H2 | O2: O2 = H2O: H2 O1",
       "typed coefficients ignored, --> one arrow"},
      {"H `2`+O`2`=H`2` O", "H2: H2 | O2: O2 = H2O: H2 O1", "blanks anywhere"},
      {"Fe`2`(SO`4`)`3` + Ca`3`(PO`4`)`2` = (NH`4`)`2`SO`4`",
       "Fe2(SO4)3: Fe2 S3 O12 | Ca3(PO4)2: Ca3 P2 O8 = (NH4)2SO4: N2 H8 S1 O4", "parenthesis groups"},
      {"K`4`[Fe(CN)`6`] = [Cu(NH`3`)`4`]SO`4`", "K4[Fe(CN)6]: K4 Fe1 C6 N6 = [Cu(NH3)4]SO4: Cu1 N4 H12 S1 O4",
       "a bracket group holding a parenthesis group; ]SO4 has no multiplier"},
      {"[Co(NH`3`)`6`]`2`(SO`4`)`3` = Co", "[Co(NH3)6]2(SO4)3: Co2 N12 H36 S3 O12 = Co: Co1",
       "bracket multiplier, then a new parenthesis group"},
      {"(C`6`H`10`O`5`)`10` = C", "(C6H10O5)10: C60 H100 O50 = C: C1", "multi-digit group multiplier"},
      {"CuSO`4`.5H`2`O = CuSO`4`*5H`2`O", "CuSO4.5H2O: Cu1 S1 O9 H10 = CuSO4.5H2O: Cu1 S1 O9 H10",
       "hydrate with . or *, the text keeps ."},
      {"CuSO`4`.10H`2`O = CuSO`4`.H`2`O", "CuSO4.10H2O: Cu1 S1 O14 H20 = CuSO4.H2O: Cu1 S1 O5 H2",
       "two-digit hydrate count; a dot alone is one water"},
      {"CuSO`4`.5(H`2`O) = C", "CuSO4.5(H2O): Cu1 S1 O9 H10 = C: C1", "hydrate water in parentheses"},
      {"NaCl(aq) = NaCl(AQ) + H`2`O(l) + CO`2`(g) + C(s)",
       "NaCl[4,0]: Na1 Cl1 = NaCl[4,0]: Na1 Cl1 | H2O[2,0]: H2 O1 | CO2[1,0]: C1 O2 | C[3,0]: C1", "states"},
      {"C`6`H`12`O`6` = C`2`H`5`OH + CO`2`", "C6H12O6: C6 H12 O6 = C2H5OH: C2 H6 O1 | CO2: C1 O2",
       "repeated symbols merge in first-appearance order"},
      {"CH`4` + O`2` > CO`2` + H`2`O", "CH4: C1 H4 | O2: O2 | CO2: C1 O2 | H2O: H2 O1",
       "> alone does not end the reactants"},
      {"C2H`6` = C", "C2H6: C2 H6 = C: C1", "a normal-size digit before H is admitted"},
      {"H`2`O`0`H`2` = H", "H2O0H2: H4 = H: H1", "an entry counted 0 does not exist"},
      // What the formula parser reads: groups nest, the part after a dot is any formula.
      {"Fe((OH)`2`)`3` = Fe", "Fe((OH)2)3: Fe1 O6 H6 = Fe: Fe1", "a round group inside a round group"},
      {"[[Cu]] = Cu", "[[Cu]]: Cu1 = Cu: Cu1", "a square group inside a square group"},
      {"Fe`3`(Fe(CN)`6`)`2` = K`3`[Fe(C`2`O`4`)`3`]",
       "Fe3(Fe(CN)6)2: Fe5 C12 N12 = K3[Fe(C2O4)3]: K3 Fe1 C6 O12", "nested groups with multipliers"},
      {"CuSO`4`.5NH`3` = CuCl`2`.12NH`3`", "CuSO4.5NH3: Cu1 S1 O4 N5 H15 = CuCl2.12NH3: Cu1 Cl2 N12 H36",
       "an adduct other than water, its count of one or two digits"},
      {"Pb`3`(VO`4`)`2`.PbCl`2` = Pb", "Pb3(VO4)2.PbCl2: Pb4 V2 O8 Cl2 = Pb: Pb1", "a salt after the dot"},
      {"CaSO`4`.2H`2`O.2NH`3` = Ca", "CaSO4.2H2O.2NH3: Ca1 S1 O6 H10 N2 = Ca: Ca1", "two dots, two parts"},
      {"C((S))`2` = C(S)", "C((S))2: C1 S2 = C[3,0]: C1",
       "(S) inside a formula is sulfur; where it ends the species, the solid state"},
  };
  for (const auto& c : cases) {
    EquationWork w;
    ASSERT_EQ(Read(c.marked, w), 0) << c.marked << " (" << c.why << ")";
    EXPECT_EQ(Describe(w), c.record) << c.marked << " (" << c.why << ")";
    // None of these cases carries a charge, so ionic stays 0, and reading alone leaves rowCount at
    // 0.
    EXPECT_EQ(w.ionic, 0) << c.marked;
    EXPECT_EQ(w.rowCount, 0);
  }
}

// A charge is read from its superscript with the sign before or after the digit, and a bare sign
// means 1. Every arrow form, a lone '-' included, ends the reactants, a doubled '+' adds no empty
// species, and an electron has charge -1 and no element entries.
TEST(EquationReader, ChargesArrowsAndElectrons) {
  struct Case {
    const char* marked;
    const char* record;
  } cases[] = {
      {"Cu^2+^ + Zn = Cu + Zn^2+^", "Cu[0,2]: Cu1 | Zn: Zn1 = Cu: Cu1 | Zn[0,2]: Zn1"},
      {"SO`4`^2-^ + Cl^-^ + Na^+^ = Fe^3+^",
       "SO4[0,-2]: S1 O4 | Cl[0,-1]: Cl1 | Na[0,1]: Na1 = Fe[0,3]: Fe1"},
      // A sign written before the digit keeps its sign.
      {"SO`4`^-2^ = S", "SO4[0,-2]: S1 O4 = S: S1"},
      // The charges stay with their species whatever the arrow.
      {"Cu + 2Ag^+^ -> Cu^2+^ + 2Ag", "Cu: Cu1 | Ag[0,1]: Ag1 = Cu[0,2]: Cu1 | Ag: Ag1"},
      {"Cu + 2Ag^+^ ==> Cu^2+^ + 2Ag", "Cu: Cu1 | Ag[0,1]: Ag1 = Cu[0,2]: Cu1 | Ag: Ag1"},
      {"Cu + 2Ag^+^ => Cu^2+^ + 2Ag", "Cu: Cu1 | Ag[0,1]: Ag1 = Cu[0,2]: Cu1 | Ag: Ag1"},
      {"Cu + 2Ag^+^ - Cu^2+^ + 2Ag", "Cu: Cu1 | Ag[0,1]: Ag1 = Cu[0,2]: Cu1 | Ag: Ag1"},
      {"Cu + + 2Ag^+^ = Cu^2+^ + 2Ag", "Cu: Cu1 | Ag[0,1]: Ag1 = Cu[0,2]: Cu1 | Ag: Ag1"},
      {"Fe^3+^(aq) = Fe(s)", "Fe[4,3]: Fe1 = Fe[3,0]: Fe1"},
      // Electrons: with or without their sign, before or after the arrow.
      {"Cu^2+^ + 2e^-^ = Cu", "Cu[0,2]: Cu1 | e[0,-1]: = Cu: Cu1"},
      {"Cu = Cu^2+^ + 2e", "Cu: Cu1 = Cu[0,2]: Cu1 | e[0,-1]:"},
      {"2e + Cu^2+^ = Cu", "e[0,-1]: | Cu[0,2]: Cu1 = Cu: Cu1"},
      {"Fe + Ne + Se = FeNeSe", "Fe: Fe1 | Ne: Ne1 | Se: Se1 = FeNeSe: Fe1 Ne1 Se1"},
  };
  for (const auto& c : cases) {
    EquationWork w;
    ASSERT_EQ(Read(c.marked, w), 0) << c.marked;
    EXPECT_EQ(Describe(w), c.record) << c.marked;
  }
  // ionic becomes 1 once a charge appears; IsElectron takes a species index, 1 being the 2e in the
  // first equation and 0 the Fe in the second.
  EquationWork w;
  ASSERT_EQ(Read("Cu^2+^ + 2e^-^ = Cu", w), 0);
  EXPECT_EQ(w.ionic, 1);
  EXPECT_TRUE(w.IsElectron(1));
  ASSERT_EQ(Read("Fe = Fe^3+^ + 3e", w), 0);
  EXPECT_FALSE(w.IsElectron(0));
}

// Each input is refused with 4, covering normal-size digits, unsupported punctuation, unbalanced
// or empty groups, a dot without a formula after it, and an electron with a plus charge.
TEST(EquationReader, Failures) {
  // The reader's code is the status itself.
  const FailureCase cases[] = {
      {"H2 + O2 = H2O", 4, 4, "normal-size digits"},
      {"C2H6 + O`2` = CO`2`", 4, 4, "the 6 of C2H6 typed normal size"},
      {"H`2` + O`2` <=> H`2`O", 4, 4, "< is not accepted"},
      {"H`2`, O`2` = H`2`O", 4, 4, "comma"},
      {"H`2`: O`2` = H`2`O", 4, 4, "colon"},
      {"Fe((OH)`2`]`3` = Fe", 4, 4, "a round group closed by a square bracket"},
      {"Ca(OH))`2` = Ca", 4, 4, "closing character repeated"},
      {"CuSO`4`. = Cu", 4, 4, "nothing after the dot"},
      {"CuSO`4`.5 = Cu", 4, 4, "a count after the dot without a formula"},
      {"(CuSO`4`.5H`2`O)`2` = Cu", 4, 4, "a dot inside a group"},
      {"CuSO`4`.12NH`3`.5(H`2`O = Cu", 4, 4, "a group left open after a dot"},
      {"CuSO`4`.5NH3 = Cu", 4, 4, "a normal-size count inside the part after the dot"},
      {"CaOH)`2` = Ca", 4, 4, "closing without opening"},
      {"Ca(OH`2` = Ca", 4, 4, "group never closed"},
      {"Ca() = Ca", 4, 4, "empty group"},
      {"Ca(`2`OH) = Ca", 4, 4, "a number before the group's first element"},
      {"H`2`x = H", 4, 4, "a lower-case letter after a digit"},
      {"Hge = Hg", 4, 4, "an electron stuck to a formula"},
      {"+ H`2` = H`2`", 4, 4, "leading separator makes an empty species"},
      {"", 4, 4, "empty equation"},
      {"   ", 4, 4, "blanks only"},
      {"e^+^ + Cu^2+^ = Cu", 4, 4, "an electron with a plus charge"},
  };
  ExpectFailures(cases, [](const std::string& marked) {
    EquationWork w;
    return Read(marked, w);
  });
}

// ParseFormula's entries, in order, must equal the reader's record for the same formula;
// SubscriptDigits turns its plain digits into marked subscripts, and only the part before ' = ' is
// compared. (C99999)9999 gives 999890001 atoms, under the limit tested below.
TEST(EquationReader, ReadsEveryFormulaAsTheParserDoes) {
  for (const char* formula : {"H2O",           "CH3COOH",         "(NH4)2CO3",
                              "[Cu(NH3)4]SO4", "K4[Fe(CN)6]",     "[Co(NH3)6]2(SO4)3",
                              "((CH3)3C)2O",   "Fe3(Fe(CN)6)2",   "K3[Fe(C2O4)3]",
                              "CuSO4.5H2O",    "CuSO4.H2O",       "Na2CO3.10H2O",
                              "CuCl2.2NH3",    "Pb3(VO4)2.PbCl2", "CaSO4.2H2O.2NH3",
                              "[[[[Cu]]]]",    "Ca((((OH))))2",   "HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH",
                              "C999999999",    "(C99999)9999"}) {
    ParsedFormula parsed;
    ASSERT_EQ(ParseFormula(formula, parsed), 0) << formula;
    std::string expected = ": ";
    for (const FormulaElement& e : parsed.elements)
      expected += std::string(e.Symbol()) + std::to_string(e.atoms) + " ";
    EquationWork w;
    ASSERT_EQ(Read(SubscriptDigits(formula) + " = H", w), 0) << formula;
    std::string record = Describe(w);
    record = record.substr(0, record.find(" = ")) + " ";
    EXPECT_EQ(record, std::string(formula) + expected) << formula;
  }
}

// Setting KIND_HIGHLIGHT on every kind must leave the record unchanged, so the reader judges kinds
// without regard to that bit.
TEST(EquationReader, HighlightedKindsReadTheSame) {
  // Wizard step texts carry a highlight bit on the kinds.
  for (const char* marked : {"Cu + 2Ag^+^ - Cu^2+^ + 2Ag", "CuSO`4`.5H`2`O = Cu^2+^ + 2e", "C2H`6` = C"}) {
    MarkedText highlighted = MarkupToKinds(marked);
    for (int& kind : highlighted.kinds) kind |= KIND_HIGHLIGHT;
    EquationWork plain;
    EquationWork marked16;
    ASSERT_EQ(Read(marked, plain), 0) << marked;
    ASSERT_EQ(ReadEquation(highlighted, marked16), 0) << marked;
    EXPECT_EQ(Describe(marked16), Describe(plain)) << marked;
  }
}

TEST(EquationReader, ElectronNeedsMarking) {
  // Without MarkElectrons a lone e is a species without elements.
  EquationWork w;
  EXPECT_EQ(ReadEquation(MarkupToKinds("Cu^2+^ + 2e^-^ = Cu"), w, false), 4);
  EXPECT_EQ(ReadEquation(MarkupToKinds("Cu = Cu^2+^ + 2e"), w, false), 4);
}

TEST(EquationReader, StepsOneToThree) {
  // StripCoefficients replaces coefficient digits with blanks rather than removing them, so text
  // and kinds stay aligned; the electron at index 14 is then marked as superscript, while the e
  // inside Fe stays normal.
  MarkedText t = MarkupToKinds("2H`2` + 3 O`2` = 2e^-^ + (NH`4`)`2`SO`4`");
  StripCoefficients(t);
  EXPECT_EQ(t.text, " H2 +   O2 =  e- + (NH4)2SO4");
  MarkElectrons(t);
  EXPECT_EQ(t.kinds[14], KIND_SUPERSCRIPT);  // the electron

  MarkedText fe = MarkupToKinds("Fe + e");
  MarkElectrons(fe);
  EXPECT_EQ(fe.kinds[1], KIND_NORMAL);
  EXPECT_EQ(fe.kinds[5], KIND_SUPERSCRIPT);

  MarkedText ions = MarkupToKinds("Fe^3+^ + SO`4`^2-^ = X");
  std::array<int, kMaxSpecies> charge{};
  // ParseCharges stores one charge per species by position and blanks the charge text, so '3+' and
  // '2-' leave blanks behind.
  ParseCharges(ions, charge);
  EXPECT_EQ(charge[0], 3);
  EXPECT_EQ(charge[1], -2);
  EXPECT_EQ(charge[2], 0);
  EXPECT_EQ(ions.text, "Fe   + SO4   = X");
}

TEST(EquationReader, RecordLimits) {
  EquationWork w;
  // 30 species fit, 31 do not.
  std::string thirty = "H";
  // 'H', 28 more '+H' and '=H' make 30 species; a 31st returns 81.
  for (int i = 1; i < 29; ++i) thirty += "+H";
  thirty += "=H";
  EXPECT_EQ(Read(thirty.c_str(), w), 0);
  EXPECT_EQ(w.speciesCount, 30);
  EXPECT_EQ(Read((thirty + "+H").c_str(), w), 81);
  EXPECT_STREQ(GetEngineMessage(), "The input is too long.");

  // 39 characters of species text fit, 40 do not.
  const std::string text39(39, 'H');
  EXPECT_EQ(Read((text39 + "=H").c_str(), w), 0);
  EXPECT_EQ(w.atomCount[0][0], 39);
  EXPECT_EQ(Read((text39 + "H=H").c_str(), w), 81);

  // A dot adds no entries of its own: 38 in 39 characters, and a dot with
  // nothing after it is no formula.
  const std::string entries37 = std::string(19, 'H') + std::string(18, 'O');
  // 19 H and 18 O are 37 characters, and '.H' brings the text to 39 while adding its H to the
  // first entry: 19 + 1 = 20.
  EXPECT_EQ(Read((entries37 + ".H=H").c_str(), w), 0);
  EXPECT_EQ(w.atomCount[0][0], 20);
  EXPECT_EQ(Read((entries37 + "O.=H").c_str(), w), 4);

  // 255 characters of input fit, 256 do not.
  std::string longText = "H`2` = H`2`";
  // 'H`2` = H`2`' is 7 characters once the marks become kinds, so 248 leading blanks bring the
  // text to 255.
  longText.insert(0, 255 - 7, ' ');
  EXPECT_EQ(Read(longText.c_str(), w), 0);
  EXPECT_EQ(Read((" " + longText).c_str(), w), 81);

  // Counts beyond the engine's range.
  EXPECT_EQ(Read("H`1000000000` = H", w), 0);
  EXPECT_EQ(Read("H`1000000001` = H", w), 81);
  // 100000 * 100000 is 10000000000, past the 1000000000 that a single count may reach.
  EXPECT_EQ(Read("(H`100000`)`100000` = H", w), 81);

  // Text and kinds of different lengths are refused, not read past.
  MarkedText broken = MarkupToKinds("H`2` = H`2`");
  // Dropping one kind leaves kinds one shorter than the text, and both ReadEquation and
  // ParseSpecies refuse it with 4.
  broken.kinds.pop_back();
  EXPECT_EQ(ReadEquation(broken, w), 4);
  EXPECT_EQ(ParseSpecies(broken, w), 4);
}

// oneSide is the code expected with the flag false and bothSides the code with it true; an unknown
// symbol fails either way, while with true an element present on one side only, such as Cl or N
// here, fails too.
TEST(EquationReader, CheckElements) {
  struct Case {
    const char* marked;
    int oneSide;  // bothSides = false
    int bothSides;
  } cases[] = {
      {"H`2` + O`2` = H`2`O", 0, 0},
      {"H`2` + Cl`2` = H`2`O", 0, 2},
      {"H`2` + O`2` = H`2`O + N`2`", 0, 2},
      {"Xx + O`2` = XxO", 1, 1},
      {"Uuq = Uq", 1, 1},  // a third letter replaces the second: Uq, unknown
      {"Cu^2+^ + 2e^-^ = Cu", 0, 0},
  };
  for (const auto& c : cases) {
    EquationWork w;
    ASSERT_EQ(Read(c.marked, w), 0) << c.marked;
    EXPECT_EQ(CheckElements(false, w), c.oneSide) << c.marked;
    EXPECT_EQ(CheckElements(true, w), c.bothSides) << c.marked;
  }

  // 64 element entries on one side fit, 65 do not.
  EquationWork w;
  // Fourteen one-letter symbols and a plus form one species, so four of them and eight more
  // symbols put 64 entries on the left, with repeats across species counted each time; one more K
  // makes 65.
  const std::string fourteen = "HBCNOFPSKVYIWU+";
  const std::string side = fourteen + fourteen + fourteen + fourteen + "HBCNOFPS";
  ASSERT_EQ(Read((side + "=H").c_str(), w), 0);
  EXPECT_EQ(CheckElements(false, w), 0);
  ASSERT_EQ(Read((side + "K=H").c_str(), w), 0);
  EXPECT_EQ(CheckElements(false, w), 81);
}

}  // namespace
}  // namespace tavilor
