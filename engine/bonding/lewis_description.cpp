/*
 * Parses the '|'-separated Lewis description back into LewisSections. ReadLewisDescription splits
 * the text once and hands each section to a small reader for atoms and dots, bonds, geometry,
 * polarity or molecular orbitals. The sections after the resonance header shift with its structure
 * count n, so geometry and what follows sit at 5 + 3n. Each reader skips entries that do not parse
 * instead of failing, and a section that is not there reads as empty.
 */
#include "engine/bonding/lewis_description.h"

#include <algorithm>
#include <charconv>

#include "engine/bonding/lewis_structure.h"
#include "engine/notation/marked_text.h"

namespace tavilor {
namespace {

// Strips spaces only; tabs and other whitespace stay and make a number field fail.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A whole number filling the field (blanks around it allowed).
bool ReadInt(std::string_view field, int& value) {
  field = Trim(field);
  if (field.empty()) return false;
  // from_chars takes no leading '+', so "+3" fails while "-3" is read; a value too large for int
  // also fails.
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size();
}

bool IsCell(int cell) {
  return cell >= 0 && cell < kLewisCells;
}

// Always returns at least one part: "" gives one empty part, and "a;" gives "a" and an empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

// "cell,pairs,singles"; false when it is not three numbers about a cell.
bool ReadDots(std::string_view entry, LewisDots& dots) {
  const auto f = Split(entry, ',');
  if (f.size() != 3 || !ReadInt(f[0], dots.cell) || !ReadInt(f[1], dots.pairs) ||
      !ReadInt(f[2], dots.singles))
    return false;
  // Only the low eight bits are kept, one per dot position, so 257 becomes 1 and -1 becomes 255.
  dots.pairs &= 0xff;
  dots.singles &= 0xff;
  // The entry is rejected after its fields are read when its cell lies off the grid.
  return IsCell(dots.cell);
}

std::vector<LewisDots> ReadDotsSection(std::string_view section) {
  std::vector<LewisDots> list;
  if (section.empty()) return list;
  for (std::string_view entry : Split(section, ';')) {
    LewisDots dots;
    if (ReadDots(entry, dots)) list.push_back(dots);
  }
  return list;
}

std::vector<LewisBond> ReadBonds(std::string_view section) {
  std::vector<LewisBond> list;
  if (section.empty()) return list;
  for (std::string_view entry : Split(section, ';')) {
    const auto f = Split(entry, ',');
    LewisBond bond;
    // A bond needs both ends on the grid and an order from 1 to 3; any other entry is dropped
    // without notice.
    if (f.size() == 3 && ReadInt(f[0], bond.cell) && ReadInt(f[1], bond.partner) &&
        ReadInt(f[2], bond.order) && IsCell(bond.cell) && IsCell(bond.partner) && bond.order >= 1 &&
        bond.order <= 3)
      list.push_back(bond);
  }
  return list;
}

LewisForm ReadForm(const std::vector<std::string_view>& sections, std::size_t first) {
  // Sections past the end read as empty, giving empty lists in the form.
  auto at = [&](std::size_t i) { return i < sections.size() ? sections[i] : std::string_view(); };
  return {ReadBonds(at(first)), ReadDotsSection(at(first + 1)), ReadDotsSection(at(first + 2))};
}

std::string Unpadded(std::string_view symbol) {
  return std::string(Trim(symbol));
}

LewisGeometry ReadGeometry(std::string_view section) {
  LewisGeometry g;
  const auto f = Split(section, ',');
  // Fewer than three fields leaves the geometry marked absent.
  if (section.empty() || f.size() < 3) return g;
  g.present = true;
  g.domains = f[0];
  g.bonded = f[1];
  g.lonePairs = f[2];
  // The name is everything from the fourth field on, so a name holding commas stays whole.
  if (f.size() > 3) g.name = section.substr(static_cast<std::size_t>(f[3].data() - section.data()));
  return g;
}

LewisPolarity ReadPolarity(std::string_view section) {
  LewisPolarity p;
  if (section.empty()) return p;
  const auto f = Split(section, ';');
  int count = 0;
  // Field 1 is the element count; without it nothing of the section is read.
  if (f.size() < 2 || !ReadInt(f[1], count)) return p;
  p.present = true;
  // Polar only when field 0 is exactly "1" after trimming.
  p.polar = Trim(f[0]) == "1";
  std::size_t i = 2;
  // i walks past the element entries even when one is malformed, so the bond count is still found
  // at its place.
  for (int n = 0; n < count && i < f.size(); ++n, ++i) {
    const auto e = Split(f[i], ',');
    if (e.size() == 2) p.elements.push_back({Unpadded(e[0]), std::string(Trim(e[1]))});
  }
  int bonds = 0;
  if (i < f.size() && ReadInt(f[i], bonds)) {
    ++i;
    for (int n = 0; n < bonds && i < f.size(); ++n, ++i) {
      const auto b = Split(f[i], ',');
      int toward = 0;
      if (b.size() == 3 && ReadInt(b[1], toward))
        p.bonds.push_back({Unpadded(b[0]), std::clamp(toward, 0, 2), Unpadded(b[2])});
    }
  }
  return p;
}

LewisMo ReadMo(std::string_view section) {
  LewisMo mo;
  if (section.empty()) return mo;
  const auto f = Split(section, ';');
  // The diagram type must be 1 to 4 and a bond-order field must follow, else no diagram is shown.
  if (f.size() < 2 || !ReadInt(f[0], mo.type) || mo.type < 1 || mo.type > 4) return mo;
  mo.present = true;
  mo.bondOrder = Trim(f[1]);
  for (std::size_t i = 2; i < f.size(); ++i) {
    const auto e = Split(f[i], ',');
    LewisOrbital orbital;
    // A pair of numbers is an orbital, kept only with a code from 1 to 8 or 11 to 18; a pair that
    // is not two numbers is taken as the two atom symbols, the last such pair winning.
    if (e.size() == 2 && ReadInt(e[0], orbital.code) && ReadInt(e[1], orbital.electrons)) {
      const bool atomic = orbital.code >= 1 && orbital.code <= 8;
      const bool molecular = orbital.code >= 11 && orbital.code <= 18;
      orbital.electrons = std::clamp(orbital.electrons, 0, 2);
      if (atomic || molecular) mo.orbitals.push_back(orbital);
    } else if (e.size() == 2) {
      mo.symbolA = e[0];
      mo.symbolB = e[1];
    }
  }
  return mo;
}

}  // namespace

LewisSections ReadLewisDescription(std::string_view description) {
  LewisSections s;
  std::vector<std::string_view> sections = Split(description, '|');
  // Every section ends with "|": what follows the last one is no section.
  if (!sections.empty() && sections.back().empty()) sections.pop_back();
  s.sectionCount = sections.size();
  auto at = [&](std::size_t i) { return i < sections.size() ? sections[i] : std::string_view(); };

  // Section 0: the atoms, then the electron count after the last ";".
  const std::string_view atoms = at(0);
  // The count comes after the last ';' because the atom entries themselves are joined by ';'.
  const std::size_t countStart = atoms.rfind(';');
  // With no ';' the whole section is the electron count and no atoms are read.
  s.atoms = ReadDotsSection(atoms.substr(0, countStart == std::string_view::npos ? 0 : countStart));
  s.electronCount = countStart == std::string_view::npos ? atoms : atoms.substr(countStart + 1);
  s.skeleton = ReadForm(sections, 1);

  // Section 4: "n,charge", then n structures of three sections each.
  const std::string_view header = at(4);
  int n = 0;
  if (!header.empty()) {
    const std::size_t comma = header.find(',');
    // A count that does not parse, or is negative, is read as 0 structures.
    if (!ReadInt(header.substr(0, comma), n) || n < 0) n = 0;
    if (comma != std::string_view::npos) s.charge = header.substr(comma + 1);
  }
  s.hasResonance = !header.empty();
  const std::size_t available = sections.size() > 5 ? (sections.size() - 5) / 3 : 0;
  // The structures read are capped by the header, by the sections present and by
  // kLewisMaxStructures; n = 2 with 11 sections reads 2.
  const std::size_t shown =
      std::min({static_cast<std::size_t>(n), available, std::size_t{kLewisMaxStructures}});
  for (std::size_t i = 0; i < shown; ++i) s.structures.push_back(ReadForm(sections, 5 + 3 * i));

  // Geometry and what follows it, at 5 + 3n.
  const std::size_t g = 5 + 3 * static_cast<std::size_t>(n);
  s.geometry = ReadGeometry(at(g));
  s.polarity = ReadPolarity(at(g + 1));
  s.hybridization = at(g + 2);
  s.mo = ReadMo(at(g + 3));
  s.twoAtoms = Trim(at(g + 4)) == "1";

  // Steps 0 to 2, 7 and 8 are always marked; steps 3 to 6 follow sections 2, 3, 4 and the
  // geometry.
  s.steps.fill(true);
  s.steps[3] = !at(2).empty();
  s.steps[4] = !at(3).empty();
  s.steps[5] = !at(4).empty();
  s.steps[6] = !at(g).empty();
  return s;
}

}  // namespace tavilor
