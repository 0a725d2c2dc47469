#include "engine/equations/equation_reader.h"

#include <algorithm>

#include "engine/notation/ascii.h"
#include "engine/notation/element_table.h"
#include "engine/notation/formula_parser.h"
#include "engine/pages/engine_status.h"

namespace tavilor {
namespace {

// Characters that separate species (and the two sides).
bool IsSeparator(char c) {
  return c == '+' || c == '=' || c == '-' || c == '>' || c == '<';
}

bool IsAllowed(char c) {
  if (IsLetter(c) || IsDigit(c)) return true;
  switch (c) {
    case '+':
    case '-':
    case '>':
    case '=':
    case '.':
    case '*':
    case '[':
    case ']':
    case '(':
    case ')':
      return true;
    default:
      return false;
  }
}

void RemoveBlanks(MarkedText& text) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < text.text.size(); ++i) {
    if (text.text[i] == ' ') continue;
    text.text[out] = text.text[i];
    text.kinds[out] = text.kinds[i];
    ++out;
  }
  text.text.resize(out);
  text.kinds.resize(out);
}

// State written after a species: "(g)", "(l)", "(s)" or "(aq", any case.
// Returns the position of its "(" or npos, and the state. "(S)" inside a
// formula is a group of sulfur ("Fe((S)2)"): with a capital S it is the
// state only where it ends the species.
std::size_t FindState(std::string_view s, int& state) {
  for (std::size_t p = 0; p + 2 < s.size(); ++p) {
    if (s[p] != '(') continue;
    const char a = ToLower(s[p + 1]);
    const char b = ToLower(s[p + 2]);
    if (s[p + 1] == 'S' && b == ')' && p + 3 < s.size()) continue;
    if (b == ')') {
      if (a == 'g') state = kStateGas;
      if (a == 'l') state = kStateLiquid;
      if (a == 's') state = kStateSolid;
      if (a == 'g' || a == 'l' || a == 's') return p;
    }
    if (a == 'a' && b == 'q') {
      state = kStateAqueous;
      return p;
    }
  }
  return std::string_view::npos;
}

// Reads the element entries of one species text into species `s`, the way
// the formula parser reads a formula. Returns the status, not yet recorded
// (kStatusNone when the entries are read).
EngineStatus ReadEntries(std::string_view text, int s, EquationWork& work) {
  static_assert(kMaxEntries == kMaxFormulaElements, "a species holds what a formula holds");
  FormulaCounts counts;
  switch (ReadFormulaCounts(text, counts, kEquationFormulaLeniency)) {
    case FormulaFault::kNone:
      break;
    case FormulaFault::kTooLong:
    case FormulaFault::kTooManyElements:
    case FormulaFault::kCountTooLarge:
      return kStatusInputTooLong;
    case FormulaFault::kNotAFormula:
    case FormulaFault::kCharacter:
    case FormulaFault::kLowerCase:
      return kStatusInputError;
  }
  if (counts.size == 0) return kStatusInputError;  // every count was 0
  // The entries after these stay as ParseSpecies reset them.
  for (std::size_t k = 0; k < static_cast<std::size_t>(counts.size); ++k) {
    work.symbol[s][k] = {counts.entries[k].symbol[0], counts.entries[k].symbol[1], 0};
    work.atomCount[s][k] = counts.entries[k].count;
  }
  work.entryCount[s] = counts.size;
  return kStatusNone;
}

}  // namespace

void StripCoefficients(MarkedText& text) {
  bool atStart = true;
  const std::size_t n = std::min(text.text.size(), text.kinds.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text.text[i];
    const bool normal = BaseKind(text.kinds[i]) != KIND_SUPERSCRIPT;
    if (!normal && c != 'e') continue;  // a charge: ParseCharges removes it
    // Separators stay: blanking one would join two species or lose the side ("2e = Cu").
    const bool separator = normal && (c == '+' || c == '=' || c == '>' || c == '-');
    if (atStart && !separator && !IsLetter(c) && c != '[' && c != '(') text.text[i] = ' ';
    if (IsUpper(c) || c == 'e') {
      // An "e" that starts a species is an electron, written "2e-" or just "2e".
      atStart = false;
    } else if (separator) {
      // A normal-size "-" separates the sides like "=" ("A - 2B"), so a coefficient may follow it.
      atStart = true;
    }
  }
}

void MarkElectrons(MarkedText& text) {
  const std::size_t n = std::min(text.text.size(), text.kinds.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (text.text[i] == 'e' && (i == 0 || !IsUpper(text.text[i - 1]))) text.kinds[i] = KIND_SUPERSCRIPT;
  }
}

void ParseCharges(MarkedText& text, std::array<int, kMaxSpecies>& charge) {
  std::size_t slot = 0;
  char previous = ' ';
  const std::size_t n = std::min(text.text.size(), text.kinds.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text.text[i];
    if (BaseKind(text.kinds[i]) != KIND_SUPERSCRIPT) {
      // The slot follows the species split: one step per run of separators,
      // blanks ignored, so "->", "==>", "A - B" and "A + + B" all stay aligned.
      if (c == ' ') continue;
      if (IsSeparator(c) && !IsSeparator(previous)) ++slot;
      previous = c;
      continue;
    }
    if (c == 'e') previous = c;           // an electron stays in the text as a species of its own
    if (slot >= charge.size()) continue;  // the species split reports too many species
    int& q = charge[slot];
    if (c != 'e') {
      text.text[i] = ' ';
    } else if (i + 1 == n || BaseKind(text.kinds[i + 1]) != KIND_SUPERSCRIPT) {
      q = -1;  // an electron written without its sign
    }
    if (IsDigit(c)) {
      // One digit of magnitude; a sign written before it ("-2") keeps its sign.
      const int digit = c - '0';
      q = q < 0 ? -digit : digit;
    } else if (c == '+') {
      if (q == 0) q = 1;
    } else if (c == '-') {
      q = q == 0 ? -1 : -q;
    }
  }
}

int ParseSpecies(MarkedText& text, EquationWork& work) {
  if (text.kinds.size() != text.text.size()) return FailWithStatusCode(kStatusInputError);
  if (text.size() > kMaxEquationText) return FailWithStatusCode(kStatusInputTooLong);
  work.speciesCount = 0;
  work.reactantCount = 0;
  work.rowCount = 0;
  // One copy of a blank row per species rather than a store per entry: the
  // reset is most of what reading a short equation costs.
  static constexpr auto kBlankSymbols = [] {
    std::array<ElementSymbol, kMaxEntries> row{};
    for (auto& sym : row) sym = {' ', ' ', 0};
    return row;
  }();
  for (int s = 0; s < kMaxSpecies; ++s) {
    work.state[s] = kStateNone;
    work.entryCount[s] = 0;
    work.coefficient[s] = 0;
    work.speciesText[s].clear();
    work.symbol[s] = kBlankSymbols;
    work.atomCount[s].fill(0);
  }

  RemoveBlanks(text);
  const std::string& t = text.text;
  const std::size_t n = t.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = t[i];
    if (!IsAllowed(c)) return FailWithStatusCode(kStatusInputError);
    if (IsDigit(c) && BaseKind(text.kinds[i]) == KIND_NORMAL) {
      // Normal-size digits are the count after a hydrate dot (CuSO4.5H2O,
      // CuSO4.10H2O, CuCl2.2NH3); one before "(" or "H" is admitted as well.
      std::size_t run = i;
      while (run > 0 && IsDigit(t[run - 1])) --run;
      const bool afterDot = run > 0 && (t[run - 1] == '.' || t[run - 1] == '*');
      const bool beforeWater = i + 1 < n && (t[i + 1] == '(' || t[i + 1] == 'H');
      if (!afterDot && !beforeWater) return FailWithStatusCode(kStatusInputError);
    }
  }

  // The reactant side ends at the first "=" or normal-size "-".
  std::size_t sideEnd = n;
  for (std::size_t i = 0; i < n; ++i) {
    if (t[i] == '=' || (t[i] == '-' && BaseKind(text.kinds[i]) == KIND_NORMAL)) {
      sideEnd = i;
      break;
    }
  }

  // An empty equation, or one that begins with a separator, has a species without elements.
  if (n == 0 || IsSeparator(t[0])) return FailWithStatusCode(kStatusInputError);
  int count = 0;
  int reactants = 0;
  std::size_t i = 0;
  while (i < n) {
    const std::size_t start = i;
    while (i < n && !IsSeparator(t[i])) ++i;
    const std::size_t end = i;
    while (i < n && IsSeparator(t[i])) ++i;
    if (count == kMaxSpecies) return FailWithStatusCode(kStatusInputTooLong);
    const int s = count++;
    if (start < sideEnd) ++reactants;

    std::size_t from = start;
    while (from < end && IsDigit(t[from])) ++from;  // a coefficient left in front
    std::string piece = t.substr(from, end - from);
    if (piece == "e" && BaseKind(text.kinds[from]) == KIND_SUPERSCRIPT) {
      // A free electron: no element, the charge balances it.
      if (work.charge[s] != -1) return FailWithStatusCode(kStatusInputError);
      work.speciesText[s] = piece;
      continue;
    }
    for (std::size_t k = from; k < end; ++k) {
      // An electron written against a formula ("Hge", "H.eO") is neither.
      if (t[k] == 'e' && BaseKind(text.kinds[k]) == KIND_SUPERSCRIPT)
        return FailWithStatusCode(kStatusInputError);
    }
    std::replace(piece.begin(), piece.end(), '*', '.');
    int state = kStateNone;
    const std::size_t cut = FindState(piece, state);
    if (cut != std::string::npos) piece.resize(cut);
    work.state[s] = state;
    if (piece.size() > kMaxSpeciesText) return FailWithStatusCode(kStatusInputTooLong);
    if (const EngineStatus status = ReadEntries(piece, s, work); status != kStatusNone)
      return FailWithStatusCode(status);
    work.speciesText[s] = std::move(piece);
  }
  work.speciesCount = count;
  work.reactantCount = reactants;
  return 0;
}

int CheckElements(bool bothSides, const EquationWork& work) {
  int sideEntries[2] = {0, 0};
  for (int s = 0; s < work.speciesCount; ++s) {
    const int side = s < work.reactantCount ? 0 : 1;
    sideEntries[side] += work.entryCount[s];
    if (sideEntries[side] > kMaxSideEntries) return FailWithStatusCode(kStatusInputTooLong);
  }
  for (int s = 0; s < work.speciesCount; ++s) {
    for (int e = 0; e < work.entryCount[s]; ++e) {
      if (FindElement(work.symbol[s][e][0], work.symbol[s][e][1]) == kElementNotFound)
        return FailWithStatusCode(kStatusInvalidElementSymbol);
    }
  }
  if (!bothSides) return 0;
  auto onSide = [&](const ElementSymbol& sym, bool products) {
    const int from = products ? work.reactantCount : 0;
    const int to = products ? work.speciesCount : work.reactantCount;
    for (int s = from; s < to; ++s) {
      for (int e = 0; e < work.entryCount[s]; ++e) {
        if (work.symbol[s][e] == sym) return true;
      }
    }
    return false;
  };
  for (int s = 0; s < work.speciesCount; ++s) {
    const bool reactant = s < work.reactantCount;
    for (int e = 0; e < work.entryCount[s]; ++e) {
      if (!onSide(work.symbol[s][e], reactant)) return FailWithStatusCode(kStatusElementOnOneSide);
    }
  }
  return 0;
}

int ReadEquation(MarkedText text, EquationWork& work, bool markElectrons) {
  if (text.kinds.size() != text.text.size()) return FailWithStatusCode(kStatusInputError);
  if (text.size() > kMaxEquationText) return FailWithStatusCode(kStatusInputTooLong);
  StripCoefficients(text);
  if (markElectrons) MarkElectrons(text);
  work.charge.fill(0);
  work.ionic = 0;
  if (std::any_of(text.kinds.begin(), text.kinds.end(),
                  [](int k) { return BaseKind(k) == KIND_SUPERSCRIPT; })) {
    work.ionic = 1;
    ParseCharges(text, work.charge);
  }
  return ParseSpecies(text, work);
}

}  // namespace tavilor
