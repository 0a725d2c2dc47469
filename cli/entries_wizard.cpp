// Entries for the balance wizard's four methods and the equation list file.

#include <string>

#include "cli/cli_registry.h"
#include "engine/equations/equation_list.h"
#include "engine/equations/inspection_wizard.h"
#include "engine/equations/redox_wizard.h"
#include "engine/pages/engine_status.h"

namespace tavilor::cli {
namespace {

int RunInspection(Call& call) {
  StepList steps;
  EquationWork work;
  // A wizard failure code is returned unchanged, and the steps are formatted only after success.
  if (const int code = InspectionWizard(call.marked, steps, work); code != 0) return code;
  call.output = FormatWizardSteps(steps);
  return 0;
}

// One runner serves the three redox methods that share this signature. Their notes are passed to
// FormatWizardSteps, which puts them after the steps.
template <int (*Method)(MarkedText, StepList&, std::string&, EquationWork&)>
int RunRedox(Call& call) {
  StepList steps;
  std::string notes;
  EquationWork work;
  if (const int code = Method(call.marked, steps, notes, work); code != 0) return code;
  call.output = FormatWizardSteps(steps, &notes);
  return 0;
}

int RunReadEquationList(Call& call) {
  std::vector<EquationListRow> rows;
  if (const int code = ReadEquationListFile(call.input, rows); code != 0) {
    // The failure message is built from the code and the file name given as input, then the code
    // is returned.
    call.failureMessage = ListFileMessage(code, call.input);
    return code;
  }
  call.output = WriteEquationList(rows);
  // Printed as lines: the file's CR LF ends become the tool's line ends.
  std::string lines;
  for (char c : call.output) {
    // Every CR is dropped, not only those before an LF.
    if (c != '\r') lines.push_back(c);
  }
  // One final newline is removed because main prints the output with its own "\n".
  if (!lines.empty() && lines.back() == '\n') lines.pop_back();
  call.output = lines;
  return 0;
}

// The output descriptions shared by the wizard registrations below.
const char* const kSteps = "one line per step: its code, a blank and the equation in marked text";
const char* const kRedoxSteps =
    "one line per step: its code, a blank and the equation in marked text; then \"notes \" and the notes";

// "E" makes ReadInput read the first ";"-field, the equation, as plainly typed text.
const Register kInspection{
    {"InspectionWizard", "C`2`H`6` + O`2` = CO`2` + H`2`O", kSteps, RunInspection, PageUse::kNone, "E"}};
const Register kOxidation{{"OxidationNumberWizard", "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^", kRedoxSteps,
                           RunRedox<OxidationNumberWizard>, PageUse::kNone, "E"}};
const Register kAcidic{{"HalfReactionWizardAcidic", "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^", kRedoxSteps,
                        RunRedox<HalfReactionWizardAcidic>, PageUse::kNone, "E"}};
const Register kBasic{{"HalfReactionWizardBasic", "MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^", kRedoxSteps,
                       RunRedox<HalfReactionWizardBasic>, PageUse::kNone, "E"}};
const Register kList{{"ReadEquationList", "reactions.equ",
                      "the list file as Save writes it, one line per row", RunReadEquationList,
                      PageUse::kNone}};

}  // namespace
}  // namespace tavilor::cli
