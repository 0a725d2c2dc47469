/*
 * Shared machinery for the balance wizard. RunBalanceWizard clears the result and hands it to one
 * of four method entries, and those entries share AppendFormula, AppendTerm and AppendMarked for
 * step text, CheckBalanceWithTerms for the final balance and StoreCoefficients for the found
 * coefficients. Notes are a string of ';'-separated fields. NoteField picks one field, and
 * ReadOxidationLabels, ReadBrackets and ReadMultipliers parse it, while BracketsField writes the
 * comma layout that ReadBrackets reads. FormatWizardSteps renders a result as plain text.
 * PageKindFor, StepDrawnInRed, WizardSummaryPage and GuideSubtitle map step codes and pages onto
 * the HTML side.
 */
#include "engine/equations/wizard_steps.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/equations/inspection_wizard.h"
#include "engine/equations/redox_wizard.h"
#include "engine/equations/wizard_numbers.h"
#include "engine/notation/ascii.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// Indexed by a species' state number. Index 0 writes nothing, and AppendFormula only reads this
// table for states above 0 and up to kStateAqueous.
constexpr const char* kStates[] = {"", "(g)", "(l)", "(s)", "(aq)"};

// Whole number at the front of `text` (an optional sign, then digits).
bool ReadWhole(std::string_view text, long long& value) {
  // from_chars accepts only a leading '-', so a '+' is dropped first, and a lone "+" then leaves
  // nothing and fails. The whole text must be consumed: "12" gives 12, while "12x", "" or a number
  // outside long long give false.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Steps and notes are cleared before dispatch, but work is passed to the method as it stands. Each
// method returns 0 or a recorded status. A value outside the four enumerators falls out of the
// switch and records kStatusUnableToBalance.
int RunBalanceWizard(WizardMethod method, const MarkedText& equation, WizardResult& result) {
  result.steps.clear();
  result.notes.clear();
  switch (method) {
    case WizardMethod::kInspection:
      return InspectionWizard(equation, result.steps, result.work);
    case WizardMethod::kOxidationNumber:
      return OxidationNumberWizard(equation, result.steps, result.notes, result.work);
    case WizardMethod::kHalfReactionAcidic:
      return HalfReactionWizardAcidic(equation, result.steps, result.notes, result.work);
    case WizardMethod::kHalfReactionBasic:
      return HalfReactionWizardBasic(equation, result.steps, result.notes, result.work);
  }
  return FailWithStatusCode(kStatusUnableToBalance);
}

std::string StepMarkup(const WizardStep& step) {
  return KindsToMarkup(step.text);
}

// Lines are joined with '\n' only between entries, so there is no trailing newline. For example,
// steps 301 and 302 with notes "5,1;" give three lines: 301 and its markup, 302 and its markup,
// then "notes 5,1;". A null pointer adds no notes line, but a pointer to an empty string still
// adds "notes ".
std::string FormatWizardSteps(const StepList& steps, const std::string* notes) {
  std::string out;
  for (const WizardStep& step : steps) {
    if (!out.empty()) out += '\n';
    out += std::to_string(step.code);
    out += ' ';
    out += StepMarkup(step);
  }
  if (notes) {
    if (!out.empty()) out += '\n';
    out += "notes ";
    out += *notes;
  }
  return out;
}

// The subtitle is inserted unescaped, as HTML. The picture name goes through HtmlEscape because it
// sits inside the quoted src attribute. After the fixed heading rows, each block adds a title row,
// a picture row and a spacer row.
std::string WizardSummaryPage(const std::vector<SummaryBlock>& blocks) {
  std::string page =
      "<html>\n<head>\n<title>The Equation Balance Summary</title>\n</head>\n<body>\n<table width=\"100%\" "
      "border=\"0\">\n  <tr>\n    <td width=\"2%\">&nbsp;</td>\n    <td width=\"70%\">\n      <div "
      "align=\"center\"><font color=\"#FF00FF\" size=\"3\"><font color=\"#FF0000\" size=\"4\"><b><i><font "
      "size=\"5\" color=\"#0000FF\">The Equation Balance Summary</font></i></b></font></font></div>\n    "
      "</td>\n "
      "   <td width=\"25%\">&nbsp;</td>\n    <td width=\"3%\">&nbsp;</td>\n  </tr>\n  <tr>\n    <td "
      "width=\"2%\" height=\"18\">&nbsp;</td>\n    <td height=\"18\" colspan=\"2\">&nbsp;</td>\n    <td "
      "width=\"3%\" height=\"18\">&nbsp;</td>\n  </tr>\n";
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    page += "  <tr>\n    <td width=\"2%\">&nbsp;</td>\n    <td colspan=\"2\"><strong>";
    page += std::to_string(i + 1) + ". " + blocks[i].subtitle;
    page +=
        "</strong></td>\n    <td width=\"3%\">&nbsp;</td>\n  </tr>\n  <tr>\n    <td "
        "width=\"2%\">&nbsp;</td>\n    "
        "<td colspan=\"2\"><img border=\"0\" src=\"";
    page += HtmlEscape(blocks[i].picture);
    page +=
        "\"></td>\n    <td width=\"3%\">&nbsp;</td>\n  </tr>\n  <tr>\n    <td width=\"2%\">&nbsp;</td>\n    "
        "<td "
        "colspan=\"2\">&nbsp;</td>\n    <td width=\"3%\">&nbsp;</td>\n  </tr>\n";
  }
  page += "</table>\n</body>\n</html>";
  return page;
}

std::string GuideSubtitle(std::string_view page) {
  // Matching ignores case: each page character is lowered and compared with the tag, which must
  // itself be lowercase, so "<H2>" matches "<h2".
  auto find = [&page](std::string_view tag, std::size_t from) {
    for (std::size_t i = from; i + tag.size() <= page.size(); ++i) {
      bool same = true;
      for (std::size_t k = 0; k < tag.size() && same; ++k) same = ToLower(page[i + k]) == tag[k];
      if (same) return i;
    }
    return std::string_view::npos;
  };
  // A match counts only when '>' or whitespace follows it; otherwise the search resumes one
  // character later. A match right at the end of the page is kept, and the later '>' search then
  // returns empty.
  std::size_t open = find("<h2", 0);
  // "<h2" and not "<h20" or some longer tag name.
  while (open != std::string_view::npos && open + 3 < page.size() && page[open + 3] != '>' &&
         page[open + 3] != ' ' && page[open + 3] != '\t' && page[open + 3] != '\n' && page[open + 3] != '\r')
    open = find("<h2", open + 1);
  if (open == std::string_view::npos) return {};
  // start is the '>' that closes the opening tag, wherever its attributes end.
  const std::size_t start = page.find('>', open);
  if (start == std::string_view::npos) return {};
  const std::size_t end = find("</h2", start);
  if (end == std::string_view::npos) return {};
  // Line breaks and tabs become spaces and both ends are trimmed, so "<h2 class=a>\n Acids
  // \r\n</h2>" gives "Acids". Inner spaces stay, and a title made only of whitespace gives an
  // empty string.
  std::string text(page.substr(start + 1, end - start - 1));
  for (char& c : text) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The acidic and basic half-reaction codes share one layout, offset by 100. Acidic uses 301 for
// oxidation numbers, 302 to 307 and 503 to 506 for the halves, and 308 for the multiplied halves.
// Basic uses 401, 402 to 407, 603 to 606 and 408. Any code not listed for its method gives kPlain,
// and the inspection method always gives kPlain.
StepPageKind PageKindFor(WizardMethod method, int code) {
  switch (method) {
    case WizardMethod::kInspection:
      return StepPageKind::kPlain;
    case WizardMethod::kOxidationNumber:
      if (code >= 201 && code <= 204) return StepPageKind::kOxidation;
      if (code == 250) return StepPageKind::kChoice;
      if (code == 217 || code == 218 || code == 227 || code == 228) return StepPageKind::kNone;
      return StepPageKind::kPlain;
    case WizardMethod::kHalfReactionAcidic:
    case WizardMethod::kHalfReactionBasic: {
      const int base = method == WizardMethod::kHalfReactionAcidic ? 300 : 400;
      const int half = method == WizardMethod::kHalfReactionAcidic ? 500 : 600;
      if (code == base + 1) return StepPageKind::kOxidation;
      if ((code >= base + 2 && code <= base + 7) || (code >= half + 3 && code <= half + 6))
        return StepPageKind::kHalves;
      if (code == base + 8) return StepPageKind::kMultiplied;
      return StepPageKind::kPlain;
    }
  }
  return StepPageKind::kPlain;
}

// The eight red codes are 302, 309, 310 and 311 and their basic counterparts, each 100 higher.
bool StepDrawnInRed(int code) {
  switch (code) {
    case 302:
    case 309:
    case 310:
    case 311:
    case 402:
    case 409:
    case 410:
    case 411:
      return true;
    default:
      return false;
  }
}

// Skips index fields by dropping each prefix through its ';'. With "5,1;a;", index 0 gives "5,1"
// and index 2 gives the empty text after the last ';'. Index 3 gives empty because no ';' is left
// to skip, and an index of 0 or below gives the first field.
std::string_view NoteField(std::string_view notes, int index) {
  for (int i = 0; i < index; ++i) {
    const std::size_t end = notes.find(';');
    if (end == std::string_view::npos) return {};
    notes.remove_prefix(end + 1);
  }
  return notes.substr(0, notes.find(';'));
}

// Reads position and value pairs until the field is used up. A pair that fails ReadWhole, has a
// position outside 0 to INT_MAX, or has a value outside -99 to 99 ends the loop. The pairs already
// read are kept, and no partial label is added.
std::vector<OxidationLabel> ReadOxidationLabels(std::string_view field) {
  std::vector<OxidationLabel> labels;
  while (!field.empty()) {
    long long position = 0;
    long long value = 0;
    if (!ReadWhole(TakeField(field, ','), position) || !ReadWhole(TakeField(field, ','), value)) break;
    if (position < 0 || position > std::numeric_limits<int>::max() || value < -99 || value > 99) break;
    labels.push_back({static_cast<int>(position), static_cast<int>(value)});
  }
  return labels;
}

// to_string writes no '+', so positive values get one here: 3 gives "+3", 0 gives "0" and -2 gives
// "-2".
std::string OxidationLabelText(int value) {
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Each bracket takes five comma fields, three labels then the first and last positions, so a full
// field holds ten. Both brackets are parsed into the local pair and copied out only after both
// succeed, which leaves above and below untouched on failure. Anything after the tenth field is
// ignored.
bool ReadBrackets(std::string_view field, StepBracket& above, StepBracket& below) {
  StepBracket read[2];
  for (StepBracket& b : read) {
    b.start = TakeField(field, ',');
    b.middle = TakeField(field, ',');
    b.end = TakeField(field, ',');
    long long first = 0;
    long long last = 0;
    if (!ReadWhole(TakeField(field, ','), first) || !ReadWhole(TakeField(field, ','), last)) return false;
    if (first < 0 || last < 0 || first > std::numeric_limits<int>::max() ||
        last > std::numeric_limits<int>::max())
      return false;
    b.first = static_cast<int>(first);
    b.last = static_cast<int>(last);
  }
  above = std::move(read[0]);
  below = std::move(read[1]);
  return true;
}

// Writes the ten fields in ReadBrackets' order, with one ',' between the two brackets and none at
// the end, as in "a,b,c,0,4,d,e,f,6,9". The labels must not contain ',' for the text to read back
// the same.
std::string BracketsField(const StepBracket& above, const StepBracket& below) {
  std::string out;
  for (const StepBracket* b : {&above, &below}) {
    if (!out.empty()) out += ',';
    out += b->start + ',' + b->middle + ',' + b->end + ',' + std::to_string(b->first) + ',' +
           std::to_string(b->last);
  }
  return out;
}

// Both numbers must parse and nothing may remain. "5,1" sets 5 and 1, while "5", "5,x" or "5,1,2"
// return false and leave both outputs unchanged.
bool ReadMultipliers(std::string_view field, long long& oxidation, long long& reduction) {
  long long a = 0;
  long long b = 0;
  if (!ReadWhole(TakeField(field, ','), a) || !ReadWhole(TakeField(field, ','), b) || !field.empty())
    return false;
  oxidation = a;
  reduction = b;
  return true;
}

void AppendMarked(MarkedText& out, std::string_view text, bool highlight, int kind) {
  // The highlight is added to kind rather than or-ed in, so kind should not already carry
  // KIND_HIGHLIGHT.
  out.append(text, kind + (highlight ? KIND_HIGHLIGHT : 0));
}

void AppendFormula(MarkedText& out, const EquationWork& work, int s, const FormulaMarks& marks,
                   bool withState, std::vector<SymbolPlace>* places) {
  const std::string& text = work.speciesText[static_cast<std::size_t>(s)];
  const std::size_t start = out.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The count of a hydrate (".5H2O", ".10H2O") is normal size.
    const bool hydrateCount =
        (i >= 1 && text[i - 1] == '.') || (i >= 2 && text[i - 2] == '.' && IsDigit(text[i - 1]));
    // In "CuSO4.5H2O", the '4' and the '2' of H2O become subscripts, while the '5' after the dot
    // stays normal. In ".10H2O" both '1' and '0' stay normal.
    out.push_back(c, IsDigit(c) && !hydrateCount ? KIND_SUBSCRIPT : KIND_NORMAL);
    if (!IsUpper(c)) continue;
    const bool twoLetters = i + 1 < text.size() && IsLower(text[i + 1]);
    const ElementSymbol symbol{c, twoLetters ? text[i + 1] : ' ', 0};
    // The recorded position is that of the uppercase letter, out.size() - 1 just after it was
    // pushed.
    if (places) places->push_back({static_cast<int>(out.size() - 1), s, symbol});
    const std::string_view written(symbol.data(), twoLetters ? 2 : 1);
    // For the marked symbol, the second letter is written here highlighted and i skips past it.
    // Otherwise that lowercase letter is written normally on the next pass. An empty marks.symbol
    // marks nothing.
    if (!marks.symbol.empty() && written == marks.symbol) {
      out.kinds.back() |= KIND_HIGHLIGHT;
      if (twoLetters) {
        out.push_back(text[i + 1], KIND_NORMAL + KIND_HIGHLIGHT);
        ++i;
      }
    }
  }
  const int charge = work.charge[static_cast<std::size_t>(s)];
  if (charge != 0 && !work.IsElectron(s)) {
    // The magnitude is negated in long long so the most negative int cannot overflow. Charges of 1
    // and -1 write only the sign, and -2 writes "2-".
    const long long magnitude = charge < 0 ? -static_cast<long long>(charge) : charge;
    const int kind = KIND_SUPERSCRIPT + (marks.charge || marks.whole ? KIND_HIGHLIGHT : 0);
    if (magnitude > 1) out.append(std::to_string(magnitude), kind);
    out.push_back(charge < 0 ? '-' : '+', kind);
  } else if (work.IsElectron(s)) {
    out.push_back('-', KIND_SUPERSCRIPT + (marks.charge || marks.whole ? KIND_HIGHLIGHT : 0));
  }
  // Highlighting the whole formula covers everything written since start, charge included. It
  // excludes the state, which is appended afterwards.
  if (marks.whole) {
    for (std::size_t i = start; i < out.size(); ++i) out.kinds[i] |= KIND_HIGHLIGHT;
  }
  const int state = work.state[static_cast<std::size_t>(s)];
  // A state outside 1 to kStateAqueous writes nothing.
  if (withState && state > 0 && state <= kStateAqueous) out.append(kStates[state], KIND_NORMAL);
}

void AppendTerm(MarkedText& out, TermKind kind, long long count, bool highlight) {
  static constexpr const char* kTerms[] = {"H`2`O", "H^+^", "OH^-^", "e^-^"};  // in TermKind order
  const int h = highlight ? KIND_HIGHLIGHT : 0;
  // Counts below 2 write the bare term, so one hydroxide gives only the ion, while 4 waters give 4
  // and then H2O with its 2 lowered. The highlight is added to every character's kind.
  if (count >= 2) out.append(std::to_string(count), KIND_NORMAL + h);
  const MarkedText term = MarkupToKinds(kTerms[static_cast<int>(kind)]);
  for (std::size_t i = 0; i < term.size(); ++i) out.push_back(term.text[i], term.kinds[i] + h);
}

int CheckBalanceWithTerms(const EquationWork& work, const AddedTerms& terms) {
  const int n = work.speciesCount;
  if (n < 1 || n > kMaxSpecies) return FailWithStatusCode(kStatusUnableToBalance);
  // All sums go through the exact helpers inside RunGuarded, so an IntegerOverflow or bad_alloc
  // raised here ends in kStatusUnableToBalance rather than an exception. A return inside the
  // lambda is the function's result.
  return RunGuarded([&] {
    std::vector<std::pair<ElementSymbol, long long>> totals;  // reactants minus products
    // The totals form a short list searched linearly. Each symbol appears once and accumulates
    // across all species and both sides.
    auto add = [&totals](const ElementSymbol& symbol, long long amount) {
      auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == symbol; });
      if (it == totals.end()) {
        totals.emplace_back(symbol, amount);
      } else {
        it->second = exact::Add(it->second, amount);
      }
    };
    long long charge = 0;
    for (int s = 0; s < n; ++s) {
      const long long coefficient = work.coefficient[static_cast<std::size_t>(s)];
      // A coefficient of zero or below fails at once, even if the sums would still cancel.
      if (coefficient <= 0) return FailWithStatusCode(kStatusUnableToBalance);
      // Species before reactantCount count as positive and the rest as negative, so a balanced
      // equation nets to zero.
      const long long sign = s < work.reactantCount ? 1 : -1;
      charge = exact::Add(charge, exact::Mul(sign * coefficient, work.charge[static_cast<std::size_t>(s)]));
      for (int e = 0; e < work.entryCount[static_cast<std::size_t>(s)]; ++e) {
        add(work.symbol[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)],
            exact::Mul(sign * coefficient,
                       work.atomCount[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)]));
      }
    }
    const ElementSymbol hydrogen{'H', ' ', 0};
    const ElementSymbol oxygen{'O', ' ', 0};
    // Each water adds 2 H and 1 O. Each H+ adds 1 H and +1 charge, each OH- adds 1 H, 1 O and -1
    // charge, and each electron adds -1 charge. For example, 8 H+ and 5 electrons among the
    // reactants add 8 H and a net charge of +3.
    for (const auto& [side, sign] : {std::pair{&terms.reactants, 1LL}, std::pair{&terms.products, -1LL}}) {
      add(hydrogen,
          sign * exact::Add(exact::Add(exact::Mul(2, side->water), side->hydrogen), side->hydroxide));
      add(oxygen, sign * exact::Add(side->water, side->hydroxide));
      charge =
          exact::Add(charge, sign * exact::Sub(exact::Sub(side->hydrogen, side->hydroxide), side->electrons));
    }
    // Balanced means the net charge and every element total are zero. An element found on only one
    // side leaves a nonzero total and fails.
    if (charge != 0) return FailWithStatusCode(kStatusUnableToBalance);
    for (const auto& t : totals) {
      if (t.second != 0) return FailWithStatusCode(kStatusUnableToBalance);
    }
    return 0;
  });
}

int StoreCoefficients(EquationWork& work, const std::vector<long long>& coefficients) {
  using Stored = std::remove_cvref_t<decltype(work.coefficient[0])>;
  // Only min(speciesCount, size) values are written, in order. Extra values are ignored, and
  // missing ones leave the earlier coefficients in place. A value at or below 0 or above Stored's
  // maximum stops with the status, and coefficients already written stay written.
  const int n = std::min<int>(work.speciesCount, static_cast<int>(coefficients.size()));
  for (int s = 0; s < n; ++s) {
    const long long c = coefficients[static_cast<std::size_t>(s)];
    if (c <= 0 || c > static_cast<long long>(std::numeric_limits<Stored>::max()))
      return FailWithStatusCode(kStatusUnableToBalance);
    work.coefficient[static_cast<std::size_t>(s)] = static_cast<Stored>(c);
  }
  return 0;
}

}  // namespace tavilor
