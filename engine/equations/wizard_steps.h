#pragma once
// What every balance wizard method hands to the wizard frame: the step list,
// one equation state per step with its code (characters set in that step
// carry KIND_HIGHLIGHT), and the notes of the redox pages (oxidation numbers
// over the equation, brackets of the changes, multipliers of the halves).
// Also the writers the methods build their step texts with, the check that
// counts added water, ions and electrons, and the text tavilor-calc prints.

#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/equations/equation_reader.h"
#include "engine/equations/wizard_numbers.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"

namespace tavilor {

struct WizardStep {
  int code = 0;
  MarkedText text;  // kinds may carry KIND_HIGHLIGHT
};
// Grows with the equation; no step is ever cut.
using StepList = std::vector<WizardStep>;

enum class WizardMethod { kInspection, kOxidationNumber, kHalfReactionAcidic, kHalfReactionBasic };

// What a wizard run gives the frame.
struct WizardResult {
  StepList steps;
  std::string notes;  // ";"-terminated fields; empty for the inspection method
  EquationWork work;  // the species and the coefficients found
};

// Runs the method's entry on a copy of `equation`. 0, or the status recorded.
int RunBalanceWizard(WizardMethod method, const MarkedText& equation, WizardResult& result);

// The text of a segment as marked text, highlighting dropped.
std::string StepMarkup(const WizardStep& step);

// What tavilor-calc prints: one line per step, its code, a blank and the step
// in marked text; with notes, a last line "notes " and the notes.
std::string FormatWizardSteps(const StepList& steps, const std::string* notes = nullptr);

// ---- Pages -----------------------------------------------------------------

enum class StepPageKind {
  kPlain,       // the equation
  kOxidation,   // the equation with oxidation numbers or brackets over and under it
  kChoice,      // the equation and the choice of an acidic or a basic solution
  kHalves,      // the two half reactions, "oxidation|reduction"
  kMultiplied,  // the two half reactions, each after its multiplier
  kNone,        // recorded for the choice page, no page of its own
};
StepPageKind PageKindFor(WizardMethod method, int code);

// Steps whose whole equation (both half reactions) is drawn in red.
bool StepDrawnInRed(int code);

// ---- Summary -----------------------------------------------------------------

// One block of the summary page: the page's title and the file name of its picture.
struct SummaryBlock {
  std::string subtitle;  // HTML
  std::string picture;   // a file name beside the summary page
};
// The summary page of a wizard run: its title, then the blocks numbered from 1.
std::string WizardSummaryPage(const std::vector<SummaryBlock>& blocks);
// The text between the first "<h2 ...>" and its "</h2>" (either case) of a
// guide page; empty when the page has none.
std::string GuideSubtitle(std::string_view page);

// ---- Notes -----------------------------------------------------------------

// Field `index` of the notes (counted from 0), without its ";"; empty when absent.
std::string_view NoteField(std::string_view notes, int index);

struct OxidationLabel {
  int position = 0;  // of the symbol's first letter in the step text
  int value = 0;
};
// "0,+7,2,-2," gives (0, +7), (2, -2). Stops at the first malformed pair.
std::vector<OxidationLabel> ReadOxidationLabels(std::string_view field);
// "+2", "-1", "0".
std::string OxidationLabelText(int value);

// A bracket from the character at `first` to the one at `last`; a "$" label
// is not drawn.
struct StepBracket {
  std::string start;
  std::string middle;
  std::string end;
  int first = 0;
  int last = 0;
  bool operator==(const StepBracket&) const = default;
};
// The two brackets of a field: the first is drawn above the equation, the
// second below it. False (and nothing set) when the field holds fewer.
bool ReadBrackets(std::string_view field, StepBracket& above, StepBracket& below);
std::string BracketsField(const StepBracket& above, const StepBracket& below);

// "5,1": the multipliers of the oxidation and the reduction half.
bool ReadMultipliers(std::string_view field, long long& oxidation, long long& reduction);

// ---- Writers the methods share ----------------------------------------------

// Highlights of one written formula.
struct FormulaMarks {
  bool whole = false;       // every character
  bool charge = false;      // the charge
  std::string_view symbol;  // every occurrence of this element symbol
};

// Where an element symbol was written: for the oxidation numbers over it.
struct SymbolPlace {
  int position = 0;
  int species = 0;
  ElementSymbol symbol{};
};

// Appends `text` in one kind, highlighted when asked.
void AppendMarked(MarkedText& out, std::string_view text, bool highlight, int kind = KIND_NORMAL);

// Appends species `s`: its text with digits lowered (a hydrate count stays
// normal), its charge raised when not 0, its state when `withState`.
void AppendFormula(MarkedText& out, const EquationWork& work, int s, const FormulaMarks& marks,
                   bool withState = true, std::vector<SymbolPlace>* places = nullptr);

enum class TermKind { kWater, kHydrogenIon, kHydroxideIon, kElectron };
// "4H`2`O", "8H^+^", "OH^-^", "5e^-^": the count when it is 2 or more.
void AppendTerm(MarkedText& out, TermKind kind, long long count, bool highlight);

// Water, ions and electrons a method adds to one side.
struct SideTerms {
  long long water = 0;
  long long hydrogen = 0;   // H+
  long long hydroxide = 0;  // OH-
  long long electrons = 0;
  bool operator==(const SideTerms&) const = default;
};
struct AddedTerms {
  SideTerms reactants;
  SideTerms products;
};

// Every coefficient positive, and every element and the charge equal on both
// sides counting the added terms. 0, or 6 after recording the status.
int CheckBalanceWithTerms(const EquationWork& work, const AddedTerms& terms);

// Runs a method's computation: numbers beyond 64 bits, or memory running out,
// end it with status 6 instead of an exception.
template <class Compute>
int RunGuarded(Compute compute) {
  try {
    return compute();
  } catch (const IntegerOverflow&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  } catch (const std::bad_alloc&) {
    return FailWithStatusCode(kStatusUnableToBalance);
  }
}

// The coefficients as a method found them (one per species, all positive)
// written into the record. 6 after recording the status when one does not fit.
int StoreCoefficients(EquationWork& work, const std::vector<long long>& coefficients);

}  // namespace tavilor
