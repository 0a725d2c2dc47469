/*
 * Builds every binary ionic compound from two fixed ion tables: MakeBinaryCompound crosses the two
 * charges into reduced subscripts and joins the ion names. NameBinaryCompound maps "cation;anion"
 * ion texts to table rows through FindIon. FindBinaryCompound maps a name or formula back to
 * compounds by comparing normalised keys against a list of all pairs that AllCompounds builds
 * once. Formulas carry backtick markup around subscripts and caret markup around charges; the keys
 * and the plain ion texts drop both, so marked and plain input compare alike.
 */
#include "engine/equations/ionic_compounds.h"

#include <array>

#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// Mercury(I) is the pair Hg2^2+, so its salts carry the pair (Hg2Cl2); like
// ammonium and hydronium it is bracketed when it takes a subscript.
constexpr std::array<IonRecord, 46> kCations{{
    {"Lithium", "Li", 1},
    {"Sodium", "Na", 1},
    {"Potassium", "K", 1},
    {"Rubidium", "Rb", 1},
    {"Cesium", "Cs", 1},
    {"Beryllium", "Be", 2},
    {"Magnesium", "Mg", 2},
    {"Calcium", "Ca", 2},
    {"Strontium", "Sr", 2},
    {"Barium", "Ba", 2},
    {"Boron", "B", 3},
    {"Aluminum", "Al", 3},
    {"Gallium", "Ga", 3},
    {"Indium", "In", 3},
    {"Thallium", "Tl", 3},
    {"Carbon", "C", 4},
    {"Silicon", "Si", 4},
    {"Germanium", "Ge", 4},
    {"Tin", "Sn", 4},
    {"Lead(II)", "Pb", 2},
    {"Lead(IV)", "Pb", 4},
    {"Chromium(II)", "Cr", 2},
    {"Chromium(III)", "Cr", 3},
    {"Manganese(II)", "Mn", 2},
    {"Manganese(III)", "Mn", 3},
    {"Manganese(IV)", "Mn", 4},
    {"Manganese(VII)", "Mn", 7},
    {"Iron(II)", "Fe", 2},
    {"Iron(III)", "Fe", 3},
    {"Cobalt(II)", "Co", 2},
    {"Cobalt(III)", "Co", 3},
    {"Nickel(II)", "Ni", 2},
    {"Copper(I)", "Cu", 1},
    {"Copper(II)", "Cu", 2},
    {"Silver(I)", "Ag", 1},
    {"Gold(I)", "Au", 1},
    {"Gold(III)", "Au", 3},
    {"Zinc(II)", "Zn", 2},
    {"Cadmium(II)", "Cd", 2},
    {"Mercury(I)", "Hg`2`", 2, true},
    {"Mercury(II)", "Hg", 2},
    {"Molybdenum(II)", "Mo", 2},
    {"Zirconium(IV)", "Zr", 4},
    {"Bismuth(III)", "Bi", 3},
    {"Ammonium", "NH`4`", 1, true},
    {"Hydronium", "H`3`O", 1, true},
}};

// Rows 0 to 10 are single atoms; every other anion is bracketed when it takes a subscript.
constexpr std::array<IonRecord, 52> kAnions{{
    {"hydride", "H", 1},
    {"fluoride", "F", 1},
    {"chloride", "Cl", 1},
    {"bromide", "Br", 1},
    {"iodide", "I", 1},
    {"oxide", "O", 2},
    {"sulfide", "S", 2},
    {"selenide", "Se", 2},
    {"telluride", "Te", 2},
    {"nitride", "N", 3},
    {"phosphide", "P", 3},
    {"carbonate", "CO`3`", 2, true},
    {"hydrogen carbonate", "HCO`3`", 1, true},
    {"oxalate", "C`2`O`4`", 2, true},
    {"cyanide", "CN", 1, true},
    {"nitrate", "NO`3`", 1, true},
    {"nitrite", "NO`2`", 1, true},
    {"hydroxide", "OH", 1, true},
    {"sulfate", "SO`4`", 2, true},
    {"hydrogen sulfate", "HSO`4`", 1, true},
    {"sulfite", "SO`3`", 2, true},
    {"hydrogen sulfite", "HSO`3`", 1, true},
    {"perchlorate", "ClO`4`", 1, true},
    {"chlorate", "ClO`3`", 1, true},
    {"chlorite", "ClO`2`", 1, true},
    {"hypochlorite", "ClO", 1, true},
    {"phosphate", "PO`4`", 3, true},
    {"hydrogen phosphate", "HPO`4`", 2, true},
    {"dihydrogen phosphate", "H`2`PO`4`", 1, true},
    {"chromate", "CrO`4`", 2, true},
    {"dichromate", "Cr`2`O`7`", 2, true},
    {"permanganate", "MnO`4`", 1, true},
    {"acetate", "C`2`H`3`O`2`", 1, true},
    {"hydrogen carbonate", "HCO`3`", 1, true},
    {"amide", "NH`2`", 1, true},
    {"arsenate", "AsO`4`", 3, true},
    {"antimonate", "SbO`4`", 3, true},
    {"bismuthate", "BiO`4`", 3, true},
    {"borate", "BO`3`", 3, true},
    {"bromate", "BrO`3`", 1, true},
    {"cyanate", "CNO", 1, true},
    {"fluoroberyllate", "BeF`4`", 2, true},
    {"fluoroborate", "BF`4`", 1, true},
    {"formate", "HCOO", 1, true},
    {"hydrogen sulfide", "HS", 1, true},
    {"iodate", "IO`3`", 1, true},
    {"molybdate", "MoO`4`", 2, true},
    {"peroxide", "O`2`", 2, true},
    {"selenate", "SeO`4`", 2, true},
    {"silicate", "SiO`4`", 4, true},
    {"tellurate", "TeO`4`", 2, true},
    {"thiocyanate", "CNS", 1, true},
}};

// The second hydrogen carbonate row repeats the first; a search names the pair once.
constexpr int kRepeatedAnion = 33;

// Only space and tab count as blanks; other whitespace such as a newline stays in a key and makes
// it match nothing.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// ASCII letters only, so the name keys of the tables, which are plain ASCII, fold as expected.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A single digit is enough because every table charge is 1 to 7; a charge of 1 shows the sign
// alone ("Na+", not "Na1+").
void AppendCharge(std::string& out, int charge, bool cation) {
  if (charge > 1) out.push_back(static_cast<char>('0' + charge));
  out.push_back(cation ? '+' : '-');
}

// Gives the text form that FindIon compares against: "Hg`2`" becomes "Hg2", so Mercury(I) reads as
// "Hg22+".
void AppendPlain(std::string& out, std::string_view marked) {
  for (const char c : marked)
    if (c != '`' && c != '^') out.push_back(c);
}

// How a search compares: a name in lower case without blanks; a formula
// without blanks and markup, its case kept (Co is not CO).
std::string NameKey(std::string_view name) {
  std::string key;
  for (const char c : name)
    if (!IsBlank(c)) key.push_back(Lower(c));
  return key;
}

std::string FormulaKey(std::string_view formula) {
  std::string key;
  for (const char c : formula)
    if (!IsBlank(c) && c != '`' && c != '^') key.push_back(c);
  return key;
}

// The compound with its two keys, made once so that each search is only string comparisons.
struct CompoundKeys {
  BinaryCompound compound;
  std::string nameKey, formulaKey;
};

// Every pair once, made on first use, so a search only compares.
const std::vector<CompoundKeys>& AllCompounds() {
  // A function-local static, built on the first call and shared by every later one; C++ makes that
  // first build happen once even across threads.
  static const std::vector<CompoundKeys> all = [] {
    std::vector<CompoundKeys> v;
    v.reserve(kCations.size() * kAnions.size());
    for (int c = 0; c < static_cast<int>(kCations.size()); ++c) {
      for (int a = 0; a < static_cast<int>(kAnions.size()); ++a) {
        // Skipping row 33 leaves 46 × 51 entries, so a hydrogen carbonate salt is reported once,
        // under row 12.
        if (a == kRepeatedAnion) continue;
        BinaryCompound compound = MakeBinaryCompound(c, a);
        std::string nameKey = NameKey(compound.name);
        std::string formulaKey = FormulaKey(compound.formula);
        v.push_back({std::move(compound), std::move(nameKey), std::move(formulaKey)});
      }
    }
    return v;
  }();
  return all;
}

template <std::size_t N>
int FindIon(const std::array<IonRecord, N>& table, std::string_view text, bool cation) {
  // Compared in place, without building the ion's text.
  for (std::size_t i = 0; i < N; ++i) {
    const IonRecord& ion = table[i];
    // at walks the input while the markup-free characters of the table formula are matched as a
    // prefix; the remainder must then be exactly the charge.
    std::size_t at = 0;
    bool same = true;
    for (const char c : ion.formula) {
      if (c == '`' || c == '^') continue;
      if (at >= text.size() || text[at] != c) {
        same = false;
        break;
      }
      ++at;
    }
    if (!same) continue;
    const std::string_view charge = text.substr(at);
    const char sign = cation ? '+' : '-';
    // The charge must fill the rest exactly, which tells rows with one formula apart: "Fe3+" fails
    // Iron(II) (its rest "3+" is not "2+") and matches Iron(III). It also stops "C" from matching
    // "Cs+", since "s+" is no charge text.
    const bool chargeMatches = ion.charge > 1
                                   ? charge.size() == 2 && charge[0] == '0' + ion.charge && charge[1] == sign
                                   : charge.size() == 1 && charge[0] == sign;
    if (chargeMatches) return static_cast<int>(i);
  }
  return -1;
}

// A group of atoms is bracketed only under a subscript, so Mercury(I) chloride stays Hg`2`Cl`2`,
// while Iron(III) sulfate gets (SO`4`)`3`.
void AppendPart(std::string& out, const IonRecord& ion, int count) {
  const bool bracket = count >= 2 && ion.polyatomic;
  if (bracket) out.push_back('(');
  out.append(ion.formula);
  if (bracket) out.push_back(')');
  // Counts stay below 10 (the subscripts come from charges of at most 7), so one digit between
  // backticks is enough.
  if (count >= 2) Append(out, '`', static_cast<char>('0' + count), '`');
}

}  // namespace

std::span<const IonRecord> CationTable() {
  return kCations;
}

std::span<const IonRecord> AnionTable() {
  return kAnions;
}

// Example: Iron(III) gives "Fe^3+^" and sulfate gives "SO`4`^2-^"; the formula's own subscript
// markup is kept.
std::string IonItem(const IonRecord& ion, bool cation) {
  std::string item(ion.formula);
  item.push_back('^');
  AppendCharge(item, ion.charge, cation);
  item.push_back('^');
  return item;
}

std::string IonText(const IonRecord& ion, bool cation) {
  std::string text;
  AppendPlain(text, ion.formula);
  AppendCharge(text, ion.charge, cation);
  return text;
}

// Each list is cleared and then refilled, with a ";" placed before every item except the first.
void GetIonLists(std::string& cations, std::string& anions) {
  const auto join = [](std::span<const IonRecord> table, bool cation, std::string& out) {
    out.clear();
    for (const IonRecord& ion : table) {
      if (!out.empty()) out.push_back(';');
      out += IonItem(ion, cation);
    }
  };
  join(kCations, true, cations);
  join(kAnions, false, anions);
}

// Indices are used unchecked, so they must be valid rows of the two tables.
BinaryCompound MakeBinaryCompound(int cation, int anion) {
  const IonRecord& c = kCations[static_cast<std::size_t>(cation)];
  const IonRecord& a = kAnions[static_cast<std::size_t>(anion)];
  // The charges cross over as subscripts, then lose their common factor.
  int p = a.charge;
  int q = c.charge;
  // Charges are at most 7, so these primes remove every common factor. Example: Pb4+ with O2-
  // starts at p=2, q=4 and ends at p=1, q=2, giving PbO`2`; Fe3+ with SO42- keeps p=2, q=3, giving
  // Fe`2`(SO`4`)`3`.
  for (const int prime : {2, 3, 5, 7, 11, 13}) {
    while (p % prime == 0 && q % prime == 0) {
      p /= prime;
      q /= prime;
    }
  }
  BinaryCompound out;
  out.cation = cation;
  out.anion = anion;
  AppendPart(out.formula, c, p);
  AppendPart(out.formula, a, q);
  Append(out.name, c.name, ' ', a.name);
  return out;
}

// out is reset first, so on any failure it holds an empty compound with both rows at -1.
int NameBinaryCompound(std::string_view ions, BinaryCompound& out) {
  out = BinaryCompound{};
  // Only the first ";" splits; everything after it, including any further ";", is read as the
  // anion and then fails to match.
  const std::size_t semicolon = ions.find(';');
  if (semicolon == std::string_view::npos) return FailAt(kStatusEmptyInput, {1, 0});
  const std::string_view cation = ions.substr(0, semicolon);
  const std::string_view anion = ions.substr(semicolon + 1);
  // A missing cation is reported at {0, 0} and a missing anion at {1, 0}, matching the part that
  // is absent; the same two positions are used for unknown ions below.
  if (cation.empty()) return FailAt(kStatusEmptyInput, {0, 0});
  if (anion.empty()) return FailAt(kStatusEmptyInput, {1, 0});
  const int c = FindIon(kCations, cation, true);
  if (c < 0) return FailAt(kStatusNoInputIons, {0, 0});
  const int a = FindIon(kAnions, anion, false);
  if (a < 0) return FailAt(kStatusNoInputIons, {1, 0});
  out = MakeBinaryCompound(c, a);
  return 0;
}

// The kinds are not read; the result depends on the ion text alone. Both outputs are cleared, so
// they stay empty on failure.
int NameBinaryCompound(std::string_view ions, std::span<const int> /*kinds*/, std::string& formula,
                       std::string& name) {
  formula.clear();
  name.clear();
  BinaryCompound compound;
  if (NameBinaryCompound(ions, compound) != 0) return 1;
  formula = std::move(compound.formula);
  name = std::move(compound.name);
  return 0;
}

int FindBinaryCompound(std::string_view query, std::vector<BinaryCompound>& out) {
  out.clear();
  const std::string formulaKey = FormulaKey(query);
  // A query made only of blanks and markup has an empty formula key and is refused as empty rather
  // than searched.
  if (formulaKey.empty()) return FailAt(kStatusEmptyInput, {0, 0});
  const std::string nameKey = NameKey(query);
  // A match on either key counts. The formula key keeps case, so "Fe2(SO4)3" matches Iron(III)
  // sulfate by formula, and "iron(iii) sulfate" matches it by name.
  for (const CompoundKeys& entry : AllCompounds())
    if (entry.formulaKey == formulaKey || entry.nameKey == nameKey) out.push_back(entry.compound);
  if (out.empty()) return FailAt(kStatusNoInputIons, {0, 0});
  return 0;
}

// Writes each match as the two ion items, the marked formula and the name, separated by ";", with
// results in the order of the all-pairs list.
int FindBinaryCompound(std::string_view query, std::string& result) {
  result.clear();
  std::vector<BinaryCompound> found;
  if (FindBinaryCompound(query, found) != 0) return 1;
  for (const BinaryCompound& compound : found) {
    // Lines are joined by a newline, with none after the last.
    if (!result.empty()) result.push_back('\n');
    Append(result, IonItem(kCations[static_cast<std::size_t>(compound.cation)], true), ';',
           IonItem(kAnions[static_cast<std::size_t>(compound.anion)], false), ';', compound.formula, ';',
           compound.name);
  }
  return 0;
}

}  // namespace tavilor
