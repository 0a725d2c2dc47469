// Entries for acids and bases: pH interconversion, weak acids and bases,
// mixtures, salts, buffers, titrations and the titration curve.

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/cli_registry.h"
#include "cli/input_fields.h"
#include "engine/acidbase/buffer.h"
#include "engine/acidbase/ph_interconversion.h"
#include "engine/acidbase/titration.h"
#include "engine/acidbase/weak_acid_base.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/number_rules.h"

namespace tavilor::cli {
namespace {

// "0;..." as 0, "1;..." as 1: a flag or kind of one digit up to `largest`,
// taken off the front of `rest`; -1 for anything else.
int TakeDigit(std::string_view& rest, int largest) {
  const std::string_view field = TakeField(rest, ';');
  // Accepts only a field of exactly one character from '0' to '0' + largest: with largest 3, "2"
  // gives 2, while "4", "12", "" and "a" give -1.
  if (field.size() != 1 || field[0] < '0' || field[0] - '0' > largest) return -1;
  return field[0] - '0';
}

int RunInterconversion(Call& call) {
  std::string_view rest = call.input;
  // A kind that is not one digit from 0 to 3 arrives as -1 and is not rejected here; it goes on to
  // CalcPhInterconversion together with the fields left after the first semicolon.
  const int kind = TakeDigit(rest, 3);
  return CalcPhInterconversion(kind, rest, call.output, call.pagePath);
}

// "F;five fields": F 0 for a weak acid and its salt, 1 for a weak base.
int RunBuffer(Call& call, std::string_view original, BufferState& state) {
  // `original` is a view passed by value, so TakeDigit trims only this local copy; the fields
  // after the flag go on to CalcBuffer.
  const int flag = TakeDigit(original, 1);
  if (flag < 0) {
    SetEngineStatus(kStatusWrongInput);
    return 1;
  }
  // A flag of 1 selects the weak base with its salt. `state` is filled for a later
  // CalcBufferAddition step.
  return CalcBuffer(original, call.output, call.pagePath, flag == 1, state);
}

int RunCalcBuffer(Call& call) {
  // The state is local and is dropped when this returns, because a plain buffer has no addition
  // step.
  BufferState state;
  return RunBuffer(call, call.Markup(), state);
}

// "F;five fields|three fields": both steps on one page, the new pH printed.
int RunBufferAddition(Call& call) {
  // The markup string is kept in `marked` because the views taken below point into it, and it must
  // outlive both calculations.
  const std::string marked = call.Markup();
  // The first bar splits the input. For "0;HC2H3O2;0.10;1.8e-5;NaC2H3O2;0.10|1.0L;NaOH;0.010" the
  // buffer fields come before it and the addition fields after it.
  const std::size_t bar = marked.find('|');
  if (bar == std::string::npos) {
    SetEngineStatus(kStatusWrongInput);
    return 1;
  }
  BufferState state;
  const std::string_view input = marked;
  // When the buffer step fails, its code is returned and the addition is never run, so `state` is
  // only used after a successful buffer step.
  if (const int code = RunBuffer(call, input.substr(0, bar), state)) return code;
  // The state left by the buffer step is the starting point for the addition.
  return CalcBufferAddition(input.substr(bar + 1), call.output, call.pagePath, state);
}

// The formula fields of each titration's input.
constexpr const char* kSASBFields = "F--F";
// Each string has one character per ';' field. In each sample input, the F sits at the position of
// a formula (acid or base) and '-' at the other fields.
constexpr const char* kWASBFields = "F---F";
constexpr const char* kWBSAFields = "F-F";

int RunTitrationSASB(Call& call) {
  // The record is local and dropped, so only the printed output and the page are kept.
  TitrationRecord record;
  return CalcTitrationSASB(call.Markup(), call.output, record, call.pagePath);
}
int RunTitrationWASB(Call& call) {
  TitrationRecord record;
  return CalcTitrationWASB(call.Markup(), call.output, record, call.pagePath);
}
int RunTitrationWBSA(Call& call) {
  TitrationRecord record;
  return CalcTitrationWBSA(call.Markup(), call.output, record, call.pagePath);
}

// "WASB|input" (or SASB, WBSA): the entry, then its 200 curve points as
// "volume;pH", one a line, three decimals each.
int RunTitrationCurve(Call& call) {
  // With no bar, substr(0, npos) makes `kind` the whole input and `typed` stays empty.
  const std::size_t bar = call.input.find('|');
  const std::string_view kind = std::string_view(call.input).substr(0, bar);
  const std::string_view typed =
      bar == std::string::npos ? std::string_view() : std::string_view(call.input).substr(bar + 1);
  // The formula fields depend on the kind, so they are read here.
  const auto marked = [&](const char* fields) { return KindsToMarkup(ReadInput(typed, fields)); };
  // These overloads write no text; they only fill `result`, which the curve is built from.
  TitrationResult result;
  int code = 0;
  if (kind == "SASB") {
    code = CalcTitrationSASB(marked(kSASBFields), result, call.pagePath);
  } else if (kind == "WASB") {
    code = CalcTitrationWASB(marked(kWASBFields), result, call.pagePath);
  } else if (kind == "WBSA") {
    code = CalcTitrationWBSA(marked(kWBSAFields), result, call.pagePath);
  } else {
    SetEngineStatus(kStatusWrongInput);
    return 1;
  }
  if (code != 0) return code;
  const TitrationCurve curve = MakeTitrationCurve(result);
  for (const CurvePoint& p : curve.points) {
    // A newline goes before each point except the first, so the lines come out with no trailing
    // newline.
    if (!call.output.empty()) call.output += '\n';
    // Both numbers are printed fixed to three decimals, so a volume of 12.5 and a pH of 4.74
    // become "12.500;4.740".
    call.output += FormatFixed(p.volume, 3);
    call.output += ';';
    call.output += FormatFixed(p.ph, 3);
  }
  return 0;
}

// Each entry gives its name, a sample input, a description of its output, its runner and its page
// use; some also give the formula-field pattern.
const Register kInterconversion{{"CalcPhInterconversion", "0;1.0e-3",
                                 "[H+];[OH-];pH;pOH from kind;number (kind 0 [H+], 1 [OH-], 2 pH, 3 pOH)",
                                 RunInterconversion, PageUse::kAlways}};
// In the sample the percent field is left empty, so that value is the one calculated.
const Register kWeakAcid{{"CalcWeakAcid", "0.10;1.8e-5;",
                          "pH;Ka;percent of a weak acid from C;Ka;percent (leave Ka or percent empty)",
                          RunText<CalcWeakAcid>, PageUse::kAlways}};
const Register kWeakBase{
    {"CalcWeakBase", "0.15;1.8e-5", "pH of a weak base from C;Kb", RunText<CalcWeakBase>, PageUse::kAlways}};
const Register kWeakAcidMixture{{"CalcWeakAcidMixture", "1.0e-4;1.0;1.0e-4;1.0e-6",
                                 "pH of two weak acids from C1;C2;Ka1;Ka2", RunText<CalcWeakAcidMixture>,
                                 PageUse::kAlways}};
const Register kSaltBasic{{"CalcSaltBasic", "NaC2H3O2;0.10;1.8e-5",
                           "pH of a salt whose anion is a weak base, from salt;C;Ka of its acid",
                           RunText<CalcSaltBasic>, PageUse::kAlways, "F"}};
const Register kSaltAcidic{{"CalcSaltAcidic", "NH4Cl;0.10;1.8e-5",
                            "pH of a salt whose cation is a weak acid, from salt;C;Kb of its base",
                            RunText<CalcSaltAcidic>, PageUse::kAlways, "F"}};
const Register kBuffer{{"CalcBuffer", "0;HC2H3O2;0.10;1.8e-5;NaC2H3O2;0.10",
                        "pH of a buffer from F;formula;C;K;salt;Csalt (F 0 acid/salt, 1 base/salt)",
                        RunCalcBuffer, PageUse::kAlways, "-F--F"}};
const Register kBufferAddition{{"CalcBufferAddition", "0;HC2H3O2;0.10;1.8e-5;NaC2H3O2;0.10|1.0L;NaOH;0.010",
                                "pH of the buffer after adding volume+unit;formula;moles of a strong base "
                                "(or acid); --page keeps both steps",
                                RunBufferAddition, PageUse::kAlways, "-F--F-F"}};
// The sample leaves the base volume empty, because only one of the two volumes is given.
const Register kTitrationSASB{{"CalcTitrationSASB", "HCl;25.0mL;0.100;NaOH;;0.100",
                               "the six fields;initial pH;equivalence pH;volume needed (mL) from "
                               "acid;volume;Ca;base;volume;Cb (one volume)",
                               RunTitrationSASB, PageUse::kAlways, kSASBFields}};
const Register kTitrationWASB{{"CalcTitrationWASB", "HC2H3O2;25.0mL;0.100;1.80e-5;NaOH;0.100",
                               "initial pH;equivalence pH;volume needed (mL) from acid;volume;Ca;Ka;base;Cb",
                               RunTitrationWASB, PageUse::kAlways, kWASBFields}};
const Register kTitrationWBSA{{"CalcTitrationWBSA", "HCl;0.100;NH3;25.0mL;0.100;1.8e-5",
                               "initial pH;equivalence pH;volume needed (mL) from acid;Ca;base;volume;Cb;Kb",
                               RunTitrationWBSA, PageUse::kAlways, kWBSAFields}};
// No field pattern is given because RunTitrationCurve picks the pattern itself from the kind
// before the bar.
const Register kTitrationCurve{{"TitrationCurve", "WASB|HC2H3O2;25.0mL;0.100;1.80e-5;NaOH;0.100",
                                "the 200 points volume (mL);pH of the curve of SASB|, WASB| or WBSA|input",
                                RunTitrationCurve, PageUse::kAlways}};

}  // namespace
}  // namespace tavilor::cli
