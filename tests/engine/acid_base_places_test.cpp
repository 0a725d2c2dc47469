// Where the acid and base entries place their failures: the form marks the
// field the engine names, so a wrong field points the student elsewhere.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/acidbase/buffer.h"
#include "engine/acidbase/ph_interconversion.h"
#include "engine/acidbase/titration.h"
#include "engine/acidbase/weak_acid_base.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

using Run = std::function<int(const std::string&)>;

// Adapts any entry that takes (input, string result, page path) into a Run. Because the entry is a
// template argument, the lambda captures nothing, so one adapter serves the weak acid, weak base,
// mixture and salt entries.
template <int (*Entry)(std::string_view, std::string&, const std::string&)>
Run Text() {
  // A new result string is made for each call, so one case's output never reaches the next. Only
  // the returned status is passed on.
  return [](const std::string& input) {
    std::string result;
    return Entry(input, result, GetPagePath());
  };
}

// The titration entries fill a TitrationResult instead, so the entry pointer is captured at run
// time. The result is dropped and only the status is returned.
Run Titration(int (*entry)(std::string_view, TitrationResult&, const std::string&)) {
  return [entry](const std::string& input) {
    TitrationResult result;
    return entry(input, result, GetPagePath());
  };
}

// When base is true, CalcBuffer computes the base buffer; when it is false, the same call computes
// the acid buffer.
Run Buffer(bool base) {
  return [base](const std::string& input) {
    BufferState state;
    return CalcBuffer(input, base, state, GetPagePath());
  };
}

// The step after an acetic acid buffer.
Run Addition() {
  // Each run first builds the acetic acid buffer that the addition acts on. Its own EXPECT_EQ
  // reports a failing setup apart from the case's status, which comes only from
  // CalcBufferAddition.
  return [](const std::string& input) {
    BufferState state;
    EXPECT_EQ(CalcBuffer("HC`2`H`3`O`2`;0.10;1.8e-5;NaC`2`H`3`O`2`;0.10", false, state, GetPagePath()), 0);
    BufferAdditionResult result;
    return CalcBufferAddition(input, state, result, GetPagePath());
  };
}

// kind chooses which quantity the input gives, as kHydronium does in the table below.
Run Interconversion(int kind) {
  return [kind](const std::string& input) {
    PhInterconversionResult result;
    return CalcPhInterconversion(kind, input, result, GetPagePath());
  };
}

// Pairs an entry's name, shown by SCOPED_TRACE, with its adapter and with the cases that
// ExpectPlaces runs through that adapter.
struct EntryPlaces {
  const char* entry;
  Run run;
  std::vector<PlaceCase> cases;
};

TEST(AcidBaseFailures, NameTheirField) {
  // Each case gives the input, the expected status, the place and the reason. As the rows read,
  // the place's first number is the semicolon-separated field. The second is -1 for the whole
  // field, or a character offset that counts typed blanks, so "  nh4cl" is placed at {0, 2}.
  const EntryPlaces entries[] = {
      {"weak acid",
       Text<CalcWeakAcid>(),
       {
           {";1.8e-5;", kStatusOutOfRange, {0, -1}, "no concentration"},
           {"0.10;0.05;", kStatusNotWeakAcid, {1, -1}, "Ka too large"},
           {"0.10;;100", kStatusPercentageOutOfRange, {2, -1}, "all of it dissociated"},
           {"0.10;;", kStatusWrongInput, {1, -1}, "neither: Ka is asked for"},
           {"0.10;1.8e-5;1.3", kStatusWrongInput, {2, -1}, "both: the percent is one too many"},
           {"0.10; 1+5;", kStatusIllegalNumber, {1, 2}, "the sign, counted as typed with the blank"},
       }},
      {"weak base", Text<CalcWeakBase>(), {{"0.15;0.01", kStatusNotWeakBase, {1, -1}, "Kb too large"}}},
      {"mixture",
       Text<CalcWeakAcidMixture>(),
       {
           {"0.1;;1e-5;1e-8", kStatusOutOfRange, {1, -1}, "the second concentration missing"},
           {"0.1;0.1;1e-5;0.05", kStatusNotWeakAcid, {3, -1}, "the second Ka is the larger"},
       }},
      {"acidic salt",
       Text<CalcSaltAcidic>(),
       {
           {"nh4cl;0.10;1.8e-5", kStatusChemicalFormulaError, {0, 0}, "lower case"},
           {"  nh4cl;0.10;1.8e-5", kStatusChemicalFormulaError, {0, 2}, "after the blanks typed"},
           {"NH`4`Cl;0.10;", kStatusOutOfRange, {2, -1}, "no constant"},
       }},
      {"acid buffer",
       Buffer(false),
       {
           {"H`2`SO`4`;0.10;1.8e-5;NaHSO`4`;0.10", kStatusCheckAcidFormula, {0, -1}, "two H to give"},
           {"HC`2`H`3`O`2`;0.10;1.8e-5;KCl;0.10",
            kStatusNoCommonConjugateBase,
            {3, -1},
            "the salt lacks the acetate"},
           {"HC`2`H`3`O`2`;0.10;;NaC`2`H`3`O`2`;0.10", kStatusOutOfRange, {2, -1}, "no Ka"},
       }},
      {"base buffer",
       Buffer(true),
       {{"NH`3`;0.10;1.8e-5;NH`4`Cl;", kStatusOutOfRange, {4, -1}, "no salt concentration"}}},
      {"after reaction",
       Addition(),
       {
           {"1.0L;naoh;0.010", kStatusChemicalFormulaError, {1, 0}, "the added base in lower case"},
           {"1.0L;NaOH;", kStatusOutOfRange, {2, -1}, "no moles"},
       }},
      {"strong titration",
       Titration(CalcTitrationSASB),
       {
           {"HCl;25.0mL;0.100;NaOH;20.0mL;0.100", kStatusWrongInput, {4, -1}, "both volumes: the base's"},
           {"HCl;;0.100;NaOH;;0.100", kStatusWrongInput, {1, -1}, "no volume: the acid's"},
           {"H`2`SO`4`;25.0mL;0.100;NaOH;;0.100", kStatusChemicalFormulaError, {0, -1}, "two H"},
           {"HCl;25.0mL;0.100;Ba(OH)`2`;;0.100", kStatusChemicalFormulaError, {3, -1}, "two OH"},
       }},
      {"weak acid titration",
       Titration(CalcTitrationWASB),
       {{"HC`2`H`3`O`2`;;0.100;1.80e-5;NaOH;0.100", kStatusOutOfRange, {1, -1}, "no acid volume"}}},
      {"weak base titration",
       Titration(CalcTitrationWBSA),
       {{"HCl;0.100;NH`3`;25.0mL;0.100;", kStatusOutOfRange, {5, -1}, "no Kb"}}},
      {"interconversion", Interconversion(kHydronium), {{"1e-15", kStatusOutOfRange, {0, -1}, "below Kw"}}},
  };
  // Several entries report the same statuses, such as kStatusOutOfRange, so the trace names the
  // entry that a failing case belongs to.
  for (const EntryPlaces& e : entries) {
    SCOPED_TRACE(e.entry);
    ExpectPlaces(e.cases, e.run);
  }
}

}  // namespace
}  // namespace tavilor
