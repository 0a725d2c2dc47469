/*
 * Parses the ready-made Lewis step texts of the special molecules file into a grid-based
 * SpecialMolecule, looks their value up by formula, and lists electronegativity rows for their
 * polarity view. ReadSpecialMolecule splits the value into steps and the picture text, and each
 * step into structures. ReadStructure then fills a 7 x 7 grid cell by cell through ReadCell. A
 * malformed cell becomes an empty cell rather than failing the whole value.
 */
#include "engine/bonding/special_molecules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/bonding/lewis_structure.h"
#include "engine/notation/formula_parser.h"
#include "engine/pages/profile_reader.h"

namespace tavilor {
namespace {

bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

SpecialCell ReadCell(std::string_view text) {
  SpecialCell cell;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // A blank cell, after trimming spaces, stays kEmpty and so does not widen the drawn grid.
  if (text.empty()) return cell;
  if (text == "~") {
    cell.kind = SpecialCell::kNothing;
    return cell;
  }
  if (text.front() == '@') {
    int code = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), code);
    // The whole rest must be a number from 1 to 10; "@12", "@3x" or a bare "@" give an empty cell.
    if (error == std::errc() && end == text.data() + text.size() && code >= 1 && code <= 10) {
      cell.kind = SpecialCell::kBond;
      cell.bond = code;
    }
    return cell;
  }
  const std::size_t dash = text.find('-');
  const std::string_view symbol = text.substr(0, dash);
  // The symbol is one or two letters before any dash; for example, "Cl-770" is symbol Cl with mask
  // 770.
  if (symbol.empty() || symbol.size() > 2 || !std::all_of(symbol.begin(), symbol.end(), IsLetter))
    return cell;
  int mask = 0;
  if (dash != std::string_view::npos) {
    const std::string_view digits = text.substr(dash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), mask);
    if (error != std::errc() || end != digits.data() + digits.size() || mask < 0) return cell;
  }
  cell.kind = SpecialCell::kAtom;
  cell.symbol = symbol;
  // Worked example: mask 770 is 0x302, so pairs = 0x02 and singles = 0x03; bits from 16 up are
  // dropped.
  cell.pairs = mask & 0xff;
  cell.singles = (mask >> 8) & 0xff;
  return cell;
}

SpecialStructure ReadStructure(std::string_view text) {
  SpecialStructure s;
  std::size_t row = 0;
  // Rows beyond the seventh are dropped here; within a row, the column loop drops cells beyond the
  // seventh.
  while (row < kSpecialGridSize) {
    const std::size_t rowEnd = text.find(';');
    std::string_view cells = text.substr(0, rowEnd);
    for (std::size_t column = 0; column < kSpecialGridSize; ++column) {
      const std::size_t cellEnd = cells.find(',');
      s.rows[row][column] = ReadCell(cells.substr(0, cellEnd));
      if (s.rows[row][column].kind != SpecialCell::kEmpty) {
        // Only non-empty cells widen the drawn grid, and never below the 5 x 5 default. For
        // example, an atom in the sixth row and third column gives 6 rows and keeps 5 columns.
        s.rowCount = std::max(s.rowCount, static_cast<int>(row) + 1);
        s.columnCount = std::max(s.columnCount, static_cast<int>(column) + 1);
      }
      if (cellEnd == std::string_view::npos) break;
      cells.remove_prefix(cellEnd + 1);
    }
    ++row;
    if (rowEnd == std::string_view::npos) break;
    text.remove_prefix(rowEnd + 1);
  }
  return s;
}

bool IsPictureStem(std::string_view stem) {
  return !stem.empty() && stem.size() <= 64 && std::all_of(stem.begin(), stem.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
  });
}

}  // namespace

SpecialMolecule ReadSpecialMolecule(std::string_view value) {
  SpecialMolecule molecule;
  // The picture text starts at the first '!' after the last '|'. With no '|' at all, the first '!'
  // of the value ends the steps text.
  const std::size_t lastBar = value.rfind('|');
  const std::size_t bang = value.find('!', lastBar == std::string_view::npos ? 0 : lastBar);
  std::string_view steps = value.substr(0, bang);
  if (bang != std::string_view::npos) {
    std::string_view second = value.substr(bang + 1);
    // A second '!' ends the picture text; the caption is everything after the first comma, later
    // commas included.
    second = second.substr(0, second.find('!'));
    const std::size_t comma = second.find(',');
    const std::string_view picture = second.substr(0, comma);
    // A stem that fails the check (empty, over 64 characters, or other characters) leaves
    // hasPicture false, but a caption is still kept.
    if (IsPictureStem(picture)) {
      molecule.hasPicture = true;
      molecule.picture = picture;
    }
    if (comma != std::string_view::npos) molecule.caption = second.substr(comma + 1);
  }
  // An empty steps text gives no steps, and sections past the ninth are dropped. An empty section
  // between two bars still yields a step with one all-empty structure.
  while (!steps.empty() && molecule.steps.size() < kSpecialMaxSteps) {
    const std::size_t end = steps.find('|');
    std::string_view section = steps.substr(0, end);
    steps.remove_prefix(end == std::string_view::npos ? steps.size() : end + 1);
    SpecialStep step;
    const std::size_t percent = section.find('%');
    if (percent != std::string_view::npos) {
      // The caption is everything after the first '%' of the section, so a '!' inside it does not
      // split structures.
      step.caption = section.substr(percent + 1);
      section = section.substr(0, percent);
    }
    // This pushes at least one structure per step; structures after the ninth are dropped.
    while (step.structures.size() < kSpecialMaxStructures) {
      const std::size_t next = section.find('!');
      step.structures.push_back(ReadStructure(section.substr(0, next)));
      if (next == std::string_view::npos) break;
      section.remove_prefix(next + 1);
    }
    molecule.steps.push_back(std::move(step));
  }
  return molecule;
}

std::optional<std::string> FindSpecialMolecule(const std::string& path, const MarkedText& formula) {
  const std::string marked = KindsToMarkup(formula);
  // The plain-text lookup is skipped when it would be the same key as the marked one, so the file
  // is not read twice for it.
  if (auto value = ReadProfileString(path, kSpecialMoleculesSection, marked)) return value;
  if (formula.text == marked) return std::nullopt;
  return ReadProfileString(path, kSpecialMoleculesSection, formula.text);
}

std::vector<LewisPolarity::Element> ElectronegativityRows(const MarkedText& formula) {
  std::vector<LewisPolarity::Element> rows;
  ParsedFormula parsed;
  // A nonzero parse result is a failure and gives no rows. The formula is first rebuilt from its
  // text and kinds into the parser's form.
  if (ParseFormula(FormulaTextFromKinds(formula.text, formula.kinds), parsed) != 0) return rows;
  for (const FormulaElement& e : parsed.elements) {
    rows.push_back({std::string(e.Symbol()), ElectronegativityText(e.index)});
  }
  return rows;
}

}  // namespace tavilor
