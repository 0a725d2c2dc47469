/*
 * Builds the Lewis description text of a formula in two steps that share one LewisWork record.
 * LewisStructure reads the charge and the formula, chooses the central, ring and outer atoms,
 * places them on the grid and writes their dots. LewisDescription reads the grid back, possibly
 * rearranged, and appends the bonded skeleton, lone pairs, resonance structures, geometry,
 * polarity, and the hybridization or the molecular orbitals. LewisStructure runs LewisDescription
 * once on scratch copies so its failures show early, and CompleteLewisStructure runs both with an
 * optional cell swap in between. A grid that differs from gridCopy counts as relaid and no longer
 * gets the fixed texts.
 */
#include "engine/bonding/lewis_structure.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/notation/element_table.h"
#include "engine/notation/formula_parser.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// ---- Element classes -------------------------------------------------------

// Atoms that hold two electrons at most; they take single bonds only.
bool IsTwoElectronAtom(int z) {
  return z == 1 || z == 3 || z == 11 || z == 19 || z == 37 || z == 55 || z == 87;
}
// Atoms whose shell is complete with their bond (helium too).
bool NeedsNoLonePairs(int z) {
  return IsTwoElectronAtom(z) || z == 2;
}
bool IsAlkalineEarth(int z) {
  return z == 4 || z == 12 || z == 20 || z == 38 || z == 56 || z == 88;
}
bool IsMetal(int z) {
  return z == 11 || z == 19 || (z >= 21 && z <= 29) || z == 37 || (z >= 39 && z <= 47) || z == 55 ||
         (z >= 57 && z <= 79) || z == 87 || z >= 89;
}
bool IsHalogen(int z) {
  return z == 9 || z == 17 || z == 35 || z == 53;
}
bool IsBoronGroup(int z) {
  return z == 5 || z == 13 || z == 31 || z == 49 || z == 81;
}
bool IsZincGroup(int z) {
  return z == 30 || z == 48 || z == 80;
}
bool IsCarbonOrNitrogenGroup(int z) {
  return z == 6 || z == 7 || z == 14 || z == 15 || z == 32 || z == 33 || z == 50 || z == 51 || z == 82 ||
         z == 83;
}
bool IsOctetCentre(int z) {  // second period
  return z >= 6 && z <= 10;
}
bool IsLaterPeriodCentre(int z) {  // groups 14 to 18 below the second period
  return (z >= 14 && z <= 18) || (z >= 32 && z <= 36) || (z >= 50 && z <= 54) || (z >= 82 && z <= 86);
}

int Valence(int z) {
  // An index outside the element table counts as no valence electrons.
  return z >= 0 && z < kElementCount ? Element(z).valenceElectrons : 0;
}

// Electronegativity in tenths, so equal table values compare equal.
int ElectronegativityTenths(int z) {
  // Rounding to tenths makes 3.44 and 3.4 both 34, so electronegativity ties are judged at the
  // table's precision.
  return static_cast<int>(std::lround(Electronegativity(z) * 10.0));
}

// ---- Grid geometry ------------------------------------------------------------

constexpr std::array<int, 8> kOuterBehindRing = {0, 2, 4, 10, 14, 20, 22, 24};

int RingIndex(int cell) {
  const auto it = std::find(kLewisRingCells.begin(), kLewisRingCells.end(), cell);
  return it == kLewisRingCells.end() ? -1 : static_cast<int>(it - kLewisRingCells.begin());
}

bool Occupied(const LewisGrid& grid, int cell) {
  return cell >= 0 && cell < kLewisCells && grid[static_cast<std::size_t>(cell)] != 0;
}

// The outer cell behind a ring cell sits at the same index in kOuterBehindRing as that ring cell
// in kLewisRingCells.
bool HasOuterBehind(const LewisGrid& grid, int ringCell) {
  const int index = RingIndex(ringCell);
  return index >= 0 && Occupied(grid, kOuterBehindRing[static_cast<std::size_t>(index)]);
}

// Ring cells by the position i among the ring atoms and their number J.
int RingCellFor(int i, int ringCount) {
  static constexpr int kUpTo4[] = {11, 13, 17, 7};
  static constexpr int kFive[] = {11, 13, 7, 18, 16};
  static constexpr int kSix[] = {8, 7, 6, 18, 16, 17};
  // With up to four ring atoms the i-th takes cells 11, 13, 17 and 7 in turn; a position past the
  // table gives -1.
  if (ringCount <= 4) return i < 4 ? kUpTo4[i] : -1;
  if (ringCount == 5) return i < 5 ? kFive[i] : -1;
  return i < 6 ? kSix[i] : -1;
}

// Outer cells by the position k among the outer atoms and J.
int OuterCellFor(int k, int ringCount) {
  static constexpr int kUpTo4[] = {14, 10, 22, 2, 20, 22};
  static constexpr int kFive[] = {14, 10, 2, 24, 20, 22};
  static constexpr int kSix[] = {4, 2, 0, 24, 20, 22};
  // A position outside 0 to 5 gives -1.
  if (k < 0 || k >= 6) return -1;
  if (ringCount <= 4) return kUpTo4[k];
  if (ringCount == 5) return kFive[k];
  return kSix[k];
}

// ---- Texts ---------------------------------------------------------------------

// The dots of an atom by its valence electrons: ",pairmask,singlemask;".
std::string_view DotText(int valence) {
  static constexpr std::string_view kDots[] = {"       ", ", 0,16;", ", 0,24;", ", 0,26;", ", 0,90;",
                                               ",16,74;", ",24,66;", ",26,64;", ",90, 0;"};
  // The valence is clamped to 0..8, so any count picks an entry of the nine-entry table.
  return kDots[std::clamp(valence, 0, 8)];
}

// "" for a neutral species, "+" or "-" for one unit, else the magnitude and sign.
std::string ChargeText(int charge) {
  if (charge == 0) return {};
  const char sign = charge > 0 ? '+' : '-';
  const int magnitude = std::abs(charge);
  // One unit is the bare sign; larger charges put the magnitude before the sign, so -2 gives "2-".
  if (magnitude == 1) return std::string(1, sign);
  std::string text;
  Append(text, magnitude, sign);
  return text;
}

void AppendSymbol(std::string& out, const char* symbol) {
  // Exactly two characters are copied, so a one-letter symbol brings its padding blank.
  out.append(symbol, 2);
}

// ---- Reading the formula ----------------------------------------------------

// The charge from the first superscript character on; every superscript
// character becomes a blank in `blanked`.
int ReadCharge(std::string_view formula, std::span<const int> kinds, std::string& blanked) {
  // blanked starts as the whole formula, and only its superscript characters are overwritten.
  blanked.assign(formula);
  std::size_t first = std::string_view::npos;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    if (BaseKindAt(kinds, i) != KIND_SUPERSCRIPT) continue;
    if (first == std::string_view::npos) first = i;
    blanked[i] = ' ';
  }
  // A formula with no superscript character is neutral.
  if (first == std::string_view::npos) return 0;
  // A superscript that begins with a sign is read as one unit of that sign.
  if (formula[first] == '+') return 1;
  if (formula[first] == '-') return -1;
  // A number read from there on, as far as it goes; kept within a range no
  // species reaches, so the electron counts below cannot overflow.
  std::size_t i = first;
  while (i < formula.size() && formula[i] == ' ') ++i;
  bool negative = false;
  if (i < formula.size() && (formula[i] == '+' || formula[i] == '-')) negative = formula[i++] == '-';
  int value = 0;
  for (; i < formula.size() && formula[i] >= '0' && formula[i] <= '9'; ++i)
    value = std::min(value * 10 + (formula[i] - '0'), 999);
  if (negative) value = -value;
  // A '-' ending the formula turns the magnitude negative, so the superscript "2-" gives -2.
  if (formula.back() == '-') value = -value;
  return value;
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// ---- Skeleton -------------------------------------------------------------------

struct Atom {
  int element;  // index in the working record's element list
  int role;
};

// Chooses the central atom and the roles. A fixed skeleton lists its atoms
// in `fixed`; otherwise every atom takes its element's role, and
// `firstCentral` asks for the first atom to be the centre (a formula of one
// element). 0, or the status to record.
EngineStatus ChooseSkeleton(LewisWork& work, long long atoms, std::vector<Atom>& fixed, bool& firstCentral) {
  const std::string_view f = work.formula;
  const int distinct = work.elementCount;
  auto element = [&](int e) -> LewisWork::Element& { return work.elements[static_cast<std::size_t>(e)]; };
  // Assigns the listed roles to the first elements in formula order, one role each.
  auto roles = [&](std::initializer_list<int> list) {
    int e = 0;
    for (int role : list) element(e++).role = role;
  };
  // Lists every atom with its element's role, all atoms of one element together, elements in
  // formula order.
  auto elementByElement = [&] {
    for (int e = 0; e < distinct; ++e)
      for (int n = 0; n < element(e).count; ++n) fixed.push_back({e, element(e).role});
  };

  // The anions match only with the blank their superscript left and only with a negative charge;
  // the middle element of these three-element species becomes central.
  if (distinct == 3 && (IsOneOf(f, {"HCN", "HNC"}) || (IsOneOf(f, {"OCN ", "SCN "}) && work.charge < 0))) {
    roles({kRoleRing, kRoleCentral, kRoleRing});
    elementByElement();
    return kStatusNone;
  }
  if (distinct == 3 &&
      IsOneOf(f, {"H2CO", "F2CO", "Cl2CO", "Br2CO", "I2CO", "F2SO", "Cl2SO", "Br2SO", "I2SO"})) {
    roles({kRoleRing, kRoleCentral, kRoleRing});
    elementByElement();
    return kStatusNone;
  }
  // A formula starting with carbon that holds five atoms and at least three elements gets carbon
  // at the centre and every following atom on the ring, even a second carbon or a hydrogen.
  if (element(0).atomicNumber == 6 && distinct >= 3 && atoms == 5) {
    for (int e = 0; e < distinct; ++e) element(e).role = e == 0 ? kRoleCentral : kRoleRing;
    elementByElement();
    for (std::size_t i = 1; i < fixed.size(); ++i) fixed[i].role = kRoleRing;
    return kStatusNone;
  }
  // N2O is laid out N, N, O with the second nitrogen at the centre.
  if (IsOneOf(f, {"NNO", "N2O"})) {
    roles({kRoleRing, kRoleRing});
    fixed = {{0, kRoleRing}, {0, kRoleCentral}, {1, kRoleRing}};
    return kStatusNone;
  }
  if (f == "CH3OH") {
    roles({kRoleCentral, kRoleRing, kRoleRing});
    // The hydroxyl hydrogen sits behind the oxygen: O takes the second ring
    // cell (13), the last hydrogen the outer cell behind it (14).
    fixed = {{0, kRoleCentral}, {1, kRoleRing}, {2, kRoleRing},
             {1, kRoleRing},    {1, kRoleRing}, {1, kRoleOuter}};
    return kStatusNone;
  }

  // Elements that occur exactly once are the candidates for the centre.
  std::vector<int> singles;
  for (int e = 0; e < distinct; ++e)
    if (element(e).count == 1) singles.push_back(e);

  // With no single element only a one-element formula works; its role is ring and firstCentral
  // makes the caller put its first atom at the centre.
  if (singles.empty()) {
    if (distinct != 1) return kStatusNoCentralAtom;
    element(0).role = kRoleRing;
    firstCentral = true;
    return kStatusNone;
  }
  if (singles.size() == 1) {
    element(singles[0]).role = kRoleCentral;
  } else if (singles.size() == 2 && distinct == 2) {
    const bool firstHeavier = element(singles[0]).atomicNumber > element(singles[1]).atomicNumber;
    element(singles[firstHeavier ? 0 : 1]).role = kRoleCentral;
    element(singles[firstHeavier ? 1 : 0]).role = kRoleRing;
  } else if (singles.size() == 3 && distinct == 3) {
    // Three single elements in a three-element formula put the middle one at the centre.
    roles({kRoleRing, kRoleCentral, kRoleRing});
  } else {
    // Otherwise the least electronegative single element other than hydrogen is central; a tie
    // keeps the earlier one, and only hydrogens leave no centre.
    int central = -1;
    for (int e : singles) {
      if (element(e).atomicNumber == 1) continue;
      if (central < 0 || ElectronegativityTenths(element(e).atomicNumber) <
                             ElectronegativityTenths(element(central).atomicNumber))
        central = e;
    }
    if (central < 0) return kStatusNoCentralAtom;
    element(central).role = kRoleCentral;
    // Single hydrogens go behind the ring in three-element formulas and on the ring in two-element
    // ones.
    for (int e : singles)
      if (element(e).atomicNumber == 1 && (distinct == 2 || distinct == 3))
        element(e).role = distinct == 3 ? kRoleOuter : kRoleRing;
  }
  for (int e = 0; e < distinct; ++e) {
    if (element(e).role != 0) continue;
    // Elements still without a role (role 0): hydrogen goes behind the ring in three-element
    // formulas, everything else on the ring.
    element(e).role = element(e).atomicNumber == 1 && distinct == 3 ? kRoleOuter : kRoleRing;
  }
  return kStatusNone;
}

// ---- The description ----------------------------------------------------------

// Where the atoms stand: taken from the grid the view shows.
struct Layout {
  int central = 0;  // atomic number at cell 12
  int ring = 0;     // J
  int outer = 0;
  std::array<int, kLewisCells> z{};  // atomic number per cell, 0 when empty
};

// 0, or the status of a grid the method cannot describe: a cell with no
// element symbol, an empty centre, or an atom standing neither around the
// centre nor behind an occupied ring cell.
EngineStatus ReadLayout(const LewisGrid& grid, Layout& layout) {
  for (int cell = 0; cell < kLewisCells; ++cell) {
    const int value = grid[static_cast<std::size_t>(cell)];
    if (value == 0) continue;
    const std::string symbol = LewisCellSymbol(value);
    // A cell whose two characters name no element fails the whole grid.
    const int z = FindElement(symbol[0], symbol[1]);
    if (z < 1) return kStatusInvalidElementSymbol;
    layout.z[static_cast<std::size_t>(cell)] = z;
  }
  layout.central = layout.z[kLewisCentre];
  if (layout.central == 0) return kStatusNoLewisStructure;
  for (int cell = 0; cell < kLewisCells; ++cell) {
    if (cell == kLewisCentre || layout.z[static_cast<std::size_t>(cell)] == 0) continue;
    if (IsLewisRingCell(cell)) {
      ++layout.ring;
    } else if (Occupied(grid, LewisRingInFront(cell))) {
      ++layout.outer;
    } else {
      return kStatusNoLewisStructure;
    }
  }
  return kStatusNone;
}

struct Bond {
  int cell;
  int partner;
  int order;
};
struct Pairs {
  int cell;
  int mask;
};
// Sections 1 to 3 of one structure.
struct Structure {
  std::vector<Bond> bonds;
  std::vector<Pairs> ringPairs;  // empty section when there are none
  bool hasCentral = false;
  int centralCode = 0;
};

// Bonds are written "cell,partner,order" and ring pairs "cell,mask,0", each list joined by ';';
// the central atom's entry goes at cell 12, and all three sections close with '|' even when empty.
void AppendStructure(std::string& out, const Structure& s) {
  for (std::size_t i = 0; i < s.bonds.size(); ++i)
    Append(out, i ? ";" : "", s.bonds[i].cell, ',', s.bonds[i].partner, ',', s.bonds[i].order);
  out += '|';
  for (std::size_t i = 0; i < s.ringPairs.size(); ++i)
    Append(out, i ? ";" : "", s.ringPairs[i].cell, ',', s.ringPairs[i].mask, ",0");
  out += '|';
  if (s.hasCentral) Append(out, "12,", s.centralCode, ",0");
  out += '|';
}

void SetBondOrder(Structure& s, int cell, int order) {
  // Every bond starting at that cell gets the new order.
  for (Bond& b : s.bonds)
    if (b.cell == cell) b.order = order;
}
int& MaskOf(Structure& s, int cell) {
  for (Pairs& p : s.ringPairs)
    if (p.cell == cell) return p.mask;
  // A cell without an entry gets one with mask 0, so the reference returned is valid until the
  // list grows again.
  s.ringPairs.push_back({cell, 0});
  return s.ringPairs.back().mask;
}

// The mask of a ring atom that turns one lone pair into a second bond: the
// left pair at cells 7 and 17, the top pair at 11 and 13, the pair pointing
// away from the centre at the diagonal cells (else the first pair there is);
// a mask of one pair drops to 0.
int WithoutOnePair(int cell, int mask) {
  // A mask with one pair or none is left with no pairs.
  if (std::popcount(static_cast<unsigned>(mask)) <= 1) return 0;
  int pair = 0;
  switch (cell) {
    case 7:
    case 17:
      pair = 8;
      break;
    case 11:
    case 13:
      pair = 2;
      break;
    case 6:
      pair = 1;
      break;
    case 8:
      pair = 4;
      break;
    case 16:
      pair = 32;
      break;
    case 18:
      pair = 128;
      break;
    default:
      break;
  }
  // mask & -mask isolates the lowest set bit, used when the cell's preferred pair is absent; mask
  // 26 at a cell not listed loses 2 and becomes 24.
  if (pair == 0 || (mask & pair) == 0) pair = mask & -mask;
  return mask & ~pair;
}

// The molecular-orbital section of a two-atom species (without its "|").
void AppendMoSection(std::string& out, const LewisWork& work) {
  const LewisWork::Element& a = work.elements[0];
  const LewisWork::Element& b = work.elements[work.elementCount > 1 ? 1 : 0];
  const int za = a.atomicNumber;
  const int zb = b.atomicNumber;
  int type = 0;
  if (work.elementCount == 1) {
    // A one-element species takes type 1 up to atomic number 4, else type 2.
    type = za <= 4 ? 1 : 2;
  } else {
    // Two atoms both below atomic number 5 take type 1, a pair with hydrogen type 3, all others
    // type 4.
    type = za < 5 && zb < 5 ? 1 : (za == 1 || zb == 1 ? 3 : 4);
  }
  const int c = work.charge;
  int ea = Valence(za);
  int eb = Valence(zb);
  int chargeA = 0;
  int chargeB = 0;
  if (type == 1 || type == 2) {
    // With c = 3, A takes 1 and B 2; with c = -1, A takes 0 and B -1, since the division truncates
    // toward zero.
    chargeA = c / 2;  // an odd charge leaves its extra unit on B
    chargeB = c - chargeA;
  } else if (type == 3) {
    // The charge sits on the heavy atom, which keeps one electron for the
    // bond (its others are non-bonding), never fewer than none.
    (za == 1 ? chargeB : chargeA) = c;
  } else {
    // The atom with fewer valence electrons, A on a tie, takes c / 2 and the other the rest.
    const bool aSmaller = ea <= eb;
    (aSmaller ? chargeA : chargeB) = c / 2;
    (aSmaller ? chargeB : chargeA) = c - c / 2;
  }
  // A positive charge removes electrons, a negative one adds them.
  ea -= chargeA;
  eb -= chargeB;
  if (type == 3) (za == 1 ? eb : ea) = std::clamp(za == 1 ? eb : ea, 0, 1);
  // Two electrons per atom fit the s-only diagrams, eight the s-and-p ones.
  const int capacity = type == 1 || type == 3 ? 2 : 8;
  ea = std::clamp(ea, 0, capacity);
  eb = std::clamp(eb, 0, capacity);
  const int total = ea + eb;
  int twiceOrder = 0;
  // Twice the bond order follows from the electron total: 3 gives 1 (0.5), 10 gives 6 (3.0), 12
  // gives 4 (2.0).
  if (total <= 2) {
    twiceOrder = total;
  } else if (total <= 4) {
    twiceOrder = 4 - total;
  } else if (total <= 10) {
    twiceOrder = total - 4;
  } else {
    twiceOrder = 16 - total;
  }
  // The order is written with one decimal, such as "2;3.0;".
  Append(out, type, ';', twiceOrder / 2, '.', twiceOrder % 2 ? '5' : '0', ';');

  auto entry = [&out](int orbital, int electrons) { Append(out, orbital, ',', electrons, ';'); };
  // Fills orbitals in order, one electron in each of a degenerate set before
  // pairing; lists those that hold electrons.
  auto fill = [&](std::initializer_list<std::initializer_list<int>> levels, int electrons) {
    for (const auto& level : levels) {
      const int n = static_cast<int>(level.size());
      const int here = std::min(electrons, 2 * n);
      electrons -= here;
      int k = 0;
      for (int orbital : level) {
        const int count = (here > k ? 1 : 0) + (here > n + k ? 1 : 0);
        if (count > 0) entry(orbital, count);
        ++k;
      }
    }
  };
  // The s-only diagrams list all four entries, including those with no electrons.
  if (type == 1 || type == 3) {
    entry(1, ea);
    entry(2, eb);
    entry(11, std::min(total, 2));
    entry(12, std::max(total - 2, 0));
  } else {
    // Atom A fills code 1 then 3 to 5, atom B code 2 then 6 to 8, and the molecule fills 11 to 18
    // in the listed groups.
    fill({{1}, {3, 4, 5}}, ea);
    fill({{2}, {6, 7, 8}}, eb);
    fill({{11}, {12}, {13, 14}, {15}, {16, 17}, {18}}, total);
  }
  auto symbol = [&](const LewisWork::Element& e, int share) {
    // A one-letter symbol is written without its padding blank.
    out.append(e.symbol, e.symbol[1] == ' ' ? 1 : 2);
    // A charge share is marked as superscript text only when the species is charged and this atom
    // takes a non-zero share.
    if (c != 0 && share != 0) Append(out, '^', ChargeText(share), '^');
  };
  symbol(a, chargeA);
  out += ',';
  symbol(b, chargeB);
}

// The fixed rest of the description of the radicals and lithium hydride.
std::string_view FixedRest(std::string_view formula) {
  // Only these six formulas have fixed texts; any other gives an empty one.
  if (formula == "NO" || formula == "ON")
    return "11,12,1|11,74,0|12,16,2|1,0|11,12,2|11,8,2|12,80,0|3,1,2,Diatomic|1;2;N ,3.0;O ,3.5;1;N ,1,O "
           "||4;2.5;1,2;3,1;4,1;5,1;2,2;6,2;7,1;8,1;11,2;12,2;13,2;14,2;15,2;16,1;N,O|1|";
  if (formula == "LiH" || formula == "HLi")
    return "11,12,1||||1,1,0,Diatomic|1;2;H ,2.1;Li,1.0;1;H ,2,Li||1;1.0;1,1;2,1;11,2;12,0;H,Li|1|";
  if (formula == "NO2" || formula == "O2N")
    return "11,12,1;13,12,1|11,74,0;13,82,0|12,0,2|2,0|11,12,2;13,12,1|11,72,0;13,82,0|12,0,2|11,12,1;"
           "13,12,2|11,74,0;13,80,0|12,0,2|3,2,1,Bent|1;2;N ,3.0;O ,3.5;1;O ,2,N |sp^2^||2|";
  return {};
}

const char* GeometryName(int bonded, int pairs) {
  // A combination the switch does not name, such as three bonded atoms with three pairs, gives an
  // empty name.
  switch (bonded) {
    case 1:
      return "Diatomic";
    case 2:
      if (pairs == 0 || pairs == 3) return "Linear";
      if (pairs == 1 || pairs == 2) return "Bent";
      return "";
    case 3:
      if (pairs == 0) return "Trigonal planar";
      if (pairs == 1) return "Trigonal pyramidal";
      if (pairs == 2) return "T-shaped";
      return "";
    case 4:
      if (pairs == 0) return "Tetrahedral";
      if (pairs == 1) return "Seesaw";
      if (pairs == 2) return "Square planar";
      return "";
    case 5:
      if (pairs == 0) return "Trigonal bipyramidal";
      if (pairs == 1) return "Square pyramidal";
      return "";
    case 6:
      return "Octahedral";
    default:
      return "";
  }
}

bool IsPolar(int bonded, int pairs, int distinct, int ring, int outer) {
  // With outer atoms the answer depends only on whether some ring atom has no atom behind it.
  if (outer > 0) return ring != outer;
  const bool somePairs = pairs == 1 || pairs == 2;
  switch (bonded) {
    case 1:
      return distinct != 1;
    case 2:
      return distinct == 3 || somePairs;
    case 3:
      return distinct > 2 || somePairs;
    case 4:
    case 5:
      // Four or five bonded atoms are polar with three or more elements or exactly one lone pair.
      return distinct >= 3 || pairs == 1;
    case 6:
      return distinct > 2;
    default:
      return false;
  }
}

const char* Hybridization(int steric) {
  // Steric numbers 6 and 7 share one text; numbers outside 2 to 7 give an empty one.
  switch (steric) {
    case 2:
      return "sp";
    case 3:
      return "sp^2^";
    case 4:
      return "sp^3^";
    case 5:
      return "dsp^3^";
    case 6:
    case 7:
      return "d^2^sp^3^";
    default:
      return "";
  }
}

}  // namespace

// ---- Grid values ------------------------------------------------------------------

std::string LewisCellSymbol(int value) {
  // A cell value holds the first character from bit 16 up and the second in the low 16 bits, as
  // LewisCellValue builds it.
  const auto v = static_cast<std::uint32_t>(value);
  const auto first = static_cast<std::uint32_t>(v >> 16);
  const auto second = static_cast<std::uint32_t>(v & 0xffffu);
  auto printable = [](std::uint32_t c) { return c >= 32 && c < 127; };
  // Empty cells and values with unprintable characters read as two blanks.
  if (value == 0 || !printable(first) || !printable(second)) return "  ";
  return {static_cast<char>(first), static_cast<char>(second)};
}

int LewisCellValue(std::string_view symbol) {
  if (symbol.empty()) return 0;
  const int first = static_cast<unsigned char>(symbol[0]);
  // A one-character symbol is padded with a blank, so "O" and "O " give the same value.
  const int second = symbol.size() > 1 ? static_cast<unsigned char>(symbol[1]) : ' ';
  return first << 16 | second;
}

std::string ElectronegativityText(int atomicNumber) {
  const int tenths = ElectronegativityTenths(atomicNumber);
  std::string text;
  // 34 tenths give "3.4".
  Append(text, tenths / 10, '.', tenths % 10);
  return text;
}

bool IsLewisRingCell(int cell) {
  return RingIndex(cell) >= 0;
}

int LewisRingInFront(int cell) {
  const auto it = std::find(kOuterBehindRing.begin(), kOuterBehindRing.end(), cell);
  // A cell outside kOuterBehindRing has no ring cell in front and gives -1.
  return it == kOuterBehindRing.end()
             ? -1
             : kLewisRingCells[static_cast<std::size_t>(it - kOuterBehindRing.begin())];
}

bool SwapLewisCells(LewisGrid& grid, int a, int b) {
  // Only two occupied cells with different contents are swapped; the result tells whether the grid
  // changed.
  if (!Occupied(grid, a) || !Occupied(grid, b)) return false;
  int& first = grid[static_cast<std::size_t>(a)];
  int& second = grid[static_cast<std::size_t>(b)];
  if (first == second) return false;
  std::swap(first, second);
  return true;
}

// ---- The two entries ------------------------------------------------------------

int LewisStructure(std::string_view formula, std::span<const int> kinds, std::string& description,
                   LewisWork& work, LewisGrid& grid, LewisGrid& gridCopy) {
  // Every output is reset first, so a failure leaves empty grids and an empty description.
  work = LewisWork{};
  grid.fill(0);
  gridCopy.fill(0);
  description.clear();
  if (formula.size() > kMaxFormulaLength) return Fail(kStatusInputTooLong);

  // work.formula gets the formula with its superscript characters blanked, which is why some
  // formulas are matched with trailing blanks.
  work.charge = ReadCharge(formula, kinds, work.formula);
  ParsedFormula parsed;
  if (ParseFormula(work.formula, parsed) != 0) return 1;  // the parser's own status
  if (parsed.elements.empty()) return Fail(kStatusEmptyInput);
  if (parsed.elements.size() > kLewisMaxElements) return Fail(kStatusInputTooLong);
  long long atoms = 0;
  for (const FormulaElement& e : parsed.elements) {
    LewisWork::Element& w = work.elements[static_cast<std::size_t>(work.elementCount++)];
    w.count = e.atoms;
    w.symbol[0] = e.symbol[0];
    w.symbol[1] = e.symbol[1];
    w.atomicNumber = e.index;
    atoms += e.atoms;
  }
  // A lone atom has no Lewis structure.
  if (work.elementCount == 1 && atoms == 1) return Fail(kStatusNoLewisForSingleElement);
  for (int e = 0; e < work.elementCount; ++e) {
    const int z = work.elements[static_cast<std::size_t>(e)].atomicNumber;
    if (IsMetal(z)) return Fail(kStatusMetalCompound);
    // Lithium is not among IsMetal's numbers but is still refused in any compound other than LiH.
    if (z == 3 && work.elementCount > 1 && work.formula != "LiH" && work.formula != "HLi")
      return Fail(kStatusMetalCompound);
  }

  std::vector<Atom> placed;
  bool firstCentral = false;
  if (const EngineStatus status = ChooseSkeleton(work, atoms, placed, firstCentral); status != kStatusNone)
    return Fail(status);
  long long ring = 0;
  long long outer = 0;
  // Without a fixed list the counts come from the element roles; a first-central formula moves one
  // ring atom to the centre.
  if (placed.empty()) {
    for (int e = 0; e < work.elementCount; ++e) {
      const LewisWork::Element& el = work.elements[static_cast<std::size_t>(e)];
      if (el.role == kRoleRing) ring += el.count;
      if (el.role == kRoleOuter) outer += el.count;
    }
    if (firstCentral) --ring;
  } else {
    ring = std::count_if(placed.begin(), placed.end(), [](const Atom& a) { return a.role == kRoleRing; });
    outer = std::count_if(placed.begin(), placed.end(), [](const Atom& a) { return a.role == kRoleOuter; });
  }
  // The method's limits: at most six atoms around the centre, one outer atom
  // behind each of them; anything beyond would be counted but never placed.
  if (ring > kLewisMaxRing || outer > ring || atoms > kLewisMaxAtoms) return Fail(kStatusNoLewisStructure);
  // The atom list is built only after the limits hold, atoms of each element together in formula
  // order.
  if (placed.empty()) {
    for (int e = 0; e < work.elementCount; ++e) {
      const LewisWork::Element& el = work.elements[static_cast<std::size_t>(e)];
      for (int n = 0; n < el.count; ++n) placed.push_back({e, el.role});
    }
    if (firstCentral) placed[0].role = kRoleCentral;
  }

  work.atomCount = static_cast<int>(atoms);
  work.ringCount = static_cast<int>(ring);
  work.outerCount = static_cast<int>(outer);
  int i = 0;
  int k = 0;
  // i and k count the ring and outer atoms placed so far and give each its cell in turn; with four
  // ring atoms the third goes to cell 17.
  for (std::size_t n = 0; n < placed.size(); ++n) {
    const LewisWork::Element& e = work.elements[static_cast<std::size_t>(placed[n].element)];
    int cell = kLewisCentre;
    if (placed[n].role == kRoleRing) cell = RingCellFor(i++, work.ringCount);
    if (placed[n].role == kRoleOuter) cell = OuterCellFor(k++, work.ringCount);
    if (placed[n].role == kRoleCentral) work.centralNumber = e.atomicNumber;
    work.atomNumber[n] = e.atomicNumber;
    work.atomRole[n] = placed[n].role;
    work.atomCell[n] = cell;
    grid[static_cast<std::size_t>(cell)] = LewisCellValue(std::string_view(e.symbol, 2));
    work.cellValence[static_cast<std::size_t>(cell)] = Valence(e.atomicNumber);
  }
  // gridCopy keeps the engine's placement; LewisDescription compares it with grid to tell whether
  // the atoms were moved.
  gridCopy = grid;

  // The second step's failures show now, on a scratch copy.
  {
    // The trial runs on copies of the record and of the text, so only its status is used.
    LewisWork scratchWork = work;
    std::string scratch;
    if (LewisDescription(formula, kinds, scratch, scratchWork, grid, gridCopy) != 0) {
      // After a failed trial only a two-atom species goes on: eight empty sections put the
      // molecular-orbital section at index 8, where a structure count of 0 places it for the
      // reader, and kLewisOnlyMo is returned.
      if (work.atomCount != 2) return 1;
      description.assign(8, '|');
      AppendMoSection(description, work);
      description += '|';
      return kLewisOnlyMo;
    }
  }
  // Only the atom entries of section 0 are written here; LewisDescription adds the electron count.
  for (std::size_t n = 0; n < placed.size(); ++n)
    Append(description, work.atomCell[n], DotText(Valence(work.atomNumber[n])));
  return 0;
}

int LewisDescription(std::string_view formula, std::span<const int> kinds, std::string& description,
                     LewisWork& work, const LewisGrid& grid, const LewisGrid& gridCopy) {
  (void)formula;  // the record keeps the formula as LewisStructure read it
  (void)kinds;
  description.clear();
  // A record that LewisStructure did not fill, or filled past the limits, is refused.
  if (work.atomCount <= 0 || work.elementCount <= 0 || work.elementCount > kLewisMaxElements ||
      work.atomCount > kLewisMaxAtoms)
    return Fail(kStatusNoLewisStructure, 2);

  Layout layout;
  if (const EngineStatus status = ReadLayout(grid, layout); status != kStatusNone) return Fail(status, 2);
  // relaid is true once the shown grid differs from the engine's placement, as after a successful
  // SwapLewisCells.
  const bool relaid = grid != gridCopy;
  const int J = layout.ring;
  const int centre = layout.central;
  // The layout's own centre, after any rearrangement.
  if (J > 1 && (IsTwoElectronAtom(centre) || centre == 2)) return Fail(kStatusMetalCompound, 2);
  // The counts and the centre are taken from the grid, so a moved atom changes them.
  work.ringCount = J;
  work.outerCount = layout.outer;
  work.centralNumber = centre;
  for (int cell = 0; cell < kLewisCells; ++cell)
    work.cellValence[static_cast<std::size_t>(cell)] = Valence(layout.z[static_cast<std::size_t>(cell)]);

  long long neutral = 0;
  for (int e = 0; e < work.elementCount; ++e) {
    const LewisWork::Element& el = work.elements[static_cast<std::size_t>(e)];
    neutral += static_cast<long long>(el.count) * Valence(el.atomicNumber);
  }
  // V is the valence electrons after the charge; sulfate with charge -2 has 6 + 4 × 6 = 30 neutral
  // and V = 32.
  const long long V = neutral - work.charge;
  const std::string_view f = work.formula;
  // The radicals have fixed texts, for the engine's own skeleton only.
  const bool fixedText = !relaid && IsOneOf(f, {"NO", "ON", "LiH", "HLi", "NO2", "O2N"});
  // An odd electron count is refused except for the fixed radicals and a lone atom.
  if (V % 2 != 0 && !fixedText && work.atomCount != 1) return Fail(kStatusOddValenceElectrons, 2);

  std::string& out = description;
  out.reserve(512);
  // A relaid grid lists its atoms in cell order from the layout, otherwise in placement order.
  if (relaid) {
    for (int cell = 0; cell < kLewisCells; ++cell)
      if (layout.z[static_cast<std::size_t>(cell)] != 0)
        Append(out, cell, DotText(Valence(layout.z[static_cast<std::size_t>(cell)])));
  } else {
    for (int n = 0; n < work.atomCount; ++n)
      Append(out, work.atomCell[static_cast<std::size_t>(n)],
             DotText(Valence(work.atomNumber[static_cast<std::size_t>(n)])));
  }
  Append(out, V, " Valence Electrons");
  // With 30 neutral and charge -2 this writes "32 Valence Electrons(30+2)".
  if (work.charge != 0) Append(out, '(', neutral, work.charge < 0 ? '+' : '-', std::abs(work.charge), ')');
  out += '|';
  // A single atom ends after section 0.
  if (work.atomCount == 1) return 0;
  if (fixedText) {
    const std::string_view rest = FixedRest(f);
    out += rest;
    return 0;
  }

  // Section 1: the single-bond skeleton.
  Structure skeleton;
  // Each ring atom bonds to the centre and each outer atom to the ring cell in front of it, all
  // with single bonds.
  for (int cell = 0; cell < kLewisCells; ++cell) {
    if (cell == kLewisCentre || layout.z[static_cast<std::size_t>(cell)] == 0) continue;
    skeleton.bonds.push_back({cell, IsLewisRingCell(cell) ? kLewisCentre : LewisRingInFront(cell), 1});
  }

  // Section 2: lone pairs of the ring atoms.
  static constexpr std::array<int, 8> kMaskWithOuter = {36, 24, 129, 66, 66, 129, 24, 36};
  // Masks are indexed by ring position; a ring atom with an outer atom behind it takes
  // kMaskWithOuter instead.
  static constexpr std::array<int, 8> kMask = {37, 26, 133, 74, 82, 161, 88, 164};
  long long needed = 0;
  bool alkalineEarthSeen = false;
  bool anyPairs = false;
  work.cellPairMask.fill(0);
  for (std::size_t r = 0; r < kLewisRingCells.size(); ++r) {
    const int cell = kLewisRingCells[r];
    const int z = layout.z[static_cast<std::size_t>(cell)];
    if (z == 0) continue;
    const bool behind = HasOuterBehind(grid, cell);
    // needed counts the ring atoms' lone-pair electrons: 6 for most, 2 for alkaline earths, none
    // for two-electron atoms and helium, 2 fewer when an outer atom is bonded behind.
    needed += (NeedsNoLonePairs(z) ? 0 : IsAlkalineEarth(z) ? 2 : 6) - (behind ? 2 : 0);
    if (IsAlkalineEarth(z)) alkalineEarthSeen = true;
    int mask = behind ? kMaskWithOuter[r] : kMask[r];
    if (IsTwoElectronAtom(z)) {
      mask = 0;
    } else {
      anyPairs = true;
      // Once an alkaline-earth ring atom has been seen, cells 11 and 13 later in ring order keep a
      // one-bit mask.
      if (alkalineEarthSeen && cell == 11) mask = 8;
      if (alkalineEarthSeen && cell == 13) mask = 16;
    }
    work.cellPairMask[static_cast<std::size_t>(cell)] = mask;
    skeleton.ringPairs.push_back({cell, mask});
  }
  // When no ring atom holds pairs, section 2 is written empty.
  if (!anyPairs) skeleton.ringPairs.clear();
  // Two electrons go to each bond, one per ring and outer atom; for CO2, 16 - 4 = 12 remain, equal
  // to the 12 the oxygens need, so the centre has none.
  const long long left = V - 2LL * (J + layout.outer);
  if (left < needed) return Fail(kStatusNoLewisStructure, 2);

  // Section 3: lone pairs of the central atom.
  const long long L = left - needed;
  // An odd remainder rounds down to whole pairs.
  const long long pairs = L / 2;
  int code = 0;
  // The code is the central atom's pair mask, chosen by the pair count and the ring size; more
  // than three pairs give no code and no entry.
  if (pairs == 1) code = J == 5 ? 64 : J == 4 ? 4 : 2;
  if (pairs == 2) code = J == 3 ? 5 : J == 4 ? 36 : 66;
  if (pairs == 3) code = J == 2 ? 69 : Occupied(grid, 11) ? 82 : 74;
  skeleton.hasCentral = code != 0;
  skeleton.centralCode = code;
  work.centralCode = code;
  // The cap keeps the int conversion from overflowing.
  work.centralElectrons = static_cast<int>(std::min<long long>(L, 1 << 20));

  // Validity of the central atom's electron count.
  const long long M = L + 2LL * J;
  const int K = centre;
  // M counts both electrons of each bond with the lone electrons; a second-period centre needs M
  // from 4 to 8, and a single bond with no lone electrons fails for it.
  const bool invalid =
      J == 0 || (K <= 2 && M > 2) || (IsZincGroup(K) && (J > 2 || (J == 2 && L > 0) || (J == 1 && L > 2))) ||
      (IsOctetCentre(K) && (M > 8 || M < 4 || (L == 0 && J == 1))) || (IsBoronGroup(K) && M > 8) ||
      (IsLaterPeriodCentre(K) && (M < 4 || (L == 0 && J == 1)));
  if (invalid) return Fail(kStatusNoLewisStructure, 2);

  // Sections 1 to 3 hold the single-bond skeleton.
  AppendStructure(out, skeleton);

  // Section 4 and the alternatives.
  long long Q = 4 - pairs - J;
  // Q, set just above as 4 - pairs - J, is the number of extra bonds the centre lacks (CO2: 4 - 0
  // - 2 = 2); the tests here set it to 0 for some species.
  if (K == 6 && J == 3 && work.charge == 1) Q = 0;
  // Two equal hydrogens or halogens at cells 11 and 13 around a carbon- or nitrogen-group centre
  // get no extra bonds.
  if (J == 2 && IsCarbonOrNitrogenGroup(K) && layout.z[11] == layout.z[13] &&
      (layout.z[11] == 1 || IsHalogen(layout.z[11])))
    Q = 0;
  // X starts as Q and is then overridden case by case.
  long long X = Q;
  if (!relaid && f == "H2SO4") X = 3;
  // The blanked superscript "2-" leaves the two blanks this match needs.
  if (!relaid && f == "SO4  " && work.charge == -2) X = 4;
  if (IsZincGroup(K) && J >= 2) X = 0;
  if (IsAlkalineEarth(K) && J == 1) X = 1;
  if (IsTwoElectronAtom(K) && K != 1 && J == 1) X = 0;

  const std::string charge = ChargeText(work.charge);
  auto structures = [&](const std::vector<Structure>& list) {
    // The header reads "count,charge|" and is followed by three sections per structure.
    Append(out, static_cast<int>(list.size()), ',', charge, '|');
    for (const Structure& s : list) AppendStructure(out, s);
  };
  std::vector<Structure> alternatives;
  bool written = false;
  // Two-electron atoms take single bonds only, so they cannot be raised.
  auto raisable = [&](int cell) { return !IsTwoElectronAtom(layout.z[static_cast<std::size_t>(cell)]); };
  // No alternatives for a hydrogen centre, a neutral species needing no extra bond, or a
  // boron-group centre with three ring atoms.
  if (K == 1 || (X <= 0 && work.charge == 0) || (IsBoronGroup(K) && J == 3)) {
    // no alternative
  } else if (X == 1) {
    // One extra bond: one structure per ring atom able to take a double bond, each losing one lone
    // pair; hydrogen, halogens and an O or S with a hydrogen behind it are skipped.
    for (int cell : kLewisRingCells) {
      const int z = layout.z[static_cast<std::size_t>(cell)];
      if (z == 0 || z == 1 || IsHalogen(z) || IsTwoElectronAtom(z)) continue;
      const int behind = kOuterBehindRing[static_cast<std::size_t>(RingIndex(cell))];
      if ((z == 8 || z == 16) && layout.z[static_cast<std::size_t>(behind)] == 1) continue;
      Structure s = skeleton;
      SetBondOrder(s, cell, 2);
      int& mask = MaskOf(s, cell);
      mask = WithoutOnePair(cell, mask);
      alternatives.push_back(std::move(s));
    }
  } else if (X == 2 && (J == 1 || J == 2)) {
    std::vector<int> cells;
    for (int cell : kLewisRingCells)
      if (layout.z[static_cast<std::size_t>(cell)] != 0) cells.push_back(cell);
    Structure s = skeleton;
    // The central entry is written even when its code is 0.
    s.hasCentral = true;
    if (J == 1) {
      const int c = cells[0];
      // A lone ring atom takes a triple bond and loses the pairs of mask 66; a central code of 2
      // moves to 8 or 16 by the side of that atom.
      if (raisable(c)) {
        SetBondOrder(s, c, 3);
        int& mask = MaskOf(s, c);
        mask &= ~66;
        if (s.centralCode == 2) s.centralCode = c == 13 ? 8 : 16;
        alternatives.push_back(std::move(s));
      }
    } else {
      const int a = cells[0];
      const int b = cells[1];
      const int za = layout.z[static_cast<std::size_t>(a)];
      const int zb = layout.z[static_cast<std::size_t>(b)];
      // With neither atom raisable the structure keeps single bonds and drops the ring pairs.
      if (!raisable(a) && !raisable(b)) {
        s.ringPairs.clear();
        alternatives.push_back(std::move(s));
      } else if (za == zb && IsHalogen(za)) {
        MaskOf(s, a) = kMask[static_cast<std::size_t>(RingIndex(a))];
        MaskOf(s, b) = kMask[static_cast<std::size_t>(RingIndex(b))];
        alternatives.push_back(std::move(s));
      } else if (!raisable(a) || !raisable(b)) {
        const int c = raisable(a) ? a : b;
        SetBondOrder(s, c, 3);
        MaskOf(s, c) &= ~66;
        alternatives.push_back(std::move(s));
      } else {
        // Both raisable: both take double bonds, as in O=C=O for CO2.
        for (int c : {a, b}) {
          SetBondOrder(s, c, 2);
          MaskOf(s, c) &= ~2;
        }
        alternatives.push_back(std::move(s));
      }
    }
  } else if (X == 3 && !relaid && f == "H2SO4") {
    out += "1,0|7,12,2;10,11,1;11,12,1;13,12,1;14,13,1;17,12,2|7,24,0;11,66,0;13,66,0;17,24,0||";
    written = true;
  } else if (X == 4) {
    out +=
        "2,2-|7,12,1;11,12,2;13,12,2;17,12,1|7,26,0;11,72,0;13,80,0;17,88,0||7,12,2;11,12,1;13,12,1;"
        "17,12,2|7,18,0;11,74,0;13,82,0;17,80,0||";
    written = true;
  } else if (X <= 0) {
    // With no extra bond but a charge, the skeleton itself is the one structure listed.
    alternatives.push_back(skeleton);
  }
  if (!written) {
    // Without structures section 4 is empty, which the reader takes as no resonance.
    if (alternatives.empty()) {
      out += '|';
    } else {
      structures(alternatives);
    }
  }

  // Geometry.
  const long long P = pairs;
  // The geometry section is "steric,bonded,pairs,name|"; CO2 gives "2,2,0,Linear|".
  Append(out, J + P, ',', J, ',', P, ',', GeometryName(J, static_cast<int>(std::min<long long>(P, 99))), '|');

  // Polarity: every element with its electronegativity, then each element
  // around the centre compared with the central element.
  int distinct = work.elementCount - (layout.outer > 0 ? 1 : 0);
  // With outer atoms IsPolar ignores the element count.
  const bool polar = IsPolar(J, static_cast<int>(std::min<long long>(P, 99)), distinct, J, layout.outer);
  Append(out, polar ? '1' : '0', ';', work.elementCount, ';');
  for (int e = 0; e < work.elementCount; ++e) {
    const LewisWork::Element& el = work.elements[static_cast<std::size_t>(e)];
    AppendSymbol(out, el.symbol);
    out += ',';
    out += ElectronegativityText(el.atomicNumber);
    out += ';';
  }
  // The central symbol keeps its padding blank.
  const std::string centralSymbol = LewisCellSymbol(grid[kLewisCentre]);
  std::string terminals;
  int terminalCount = 0;
  for (int e = 0; e < work.elementCount; ++e) {
    const LewisWork::Element& el = work.elements[static_cast<std::size_t>(e)];
    // One entry per element standing on a ring cell, however many of its atoms do.
    const bool inRing = std::any_of(kLewisRingCells.begin(), kLewisRingCells.end(), [&](int cell) {
      return layout.z[static_cast<std::size_t>(cell)] == el.atomicNumber;
    });
    if (!inRing) continue;
    const int mine = ElectronegativityTenths(el.atomicNumber);
    const int theirs = ElectronegativityTenths(centre);
    AppendSymbol(terminals, el.symbol);
    // 2 when the ring element is more electronegative than the centre, 1 when less, 0 on a tie in
    // tenths.
    Append(terminals, ',', mine > theirs ? 2 : mine < theirs ? 1 : 0, ',', centralSymbol, ';');
    ++terminalCount;
  }
  Append(out, terminalCount, ';', terminals);
  // The last ';' becomes the section's '|'; with no entries the count's own ';' does, giving "0|".
  out.back() = '|';

  // Hybridization, or the molecular orbitals of a two-atom species.
  if (work.atomCount == 2) {
    // A two-atom species writes an empty hybridization section, then its molecular orbitals.
    out += '|';
    AppendMoSection(out, work);
    out += '|';
  } else {
    const long long steric = J + P;
    // Otherwise the hybridization by steric number follows, then an empty molecular-orbital
    // section.
    Append(out, Hybridization(static_cast<int>(std::min<long long>(steric, 99))), "||");
  }
  // The last section tells the reader whether the species has two atoms.
  out += work.atomCount == 2 ? "1|" : "2|";
  return 0;
}

int CompleteLewisStructure(std::string_view formula, std::span<const int> kinds, std::string& description,
                           int swapA, int swapB) {
  LewisWork work;
  LewisGrid grid{};
  LewisGrid gridCopy{};
  const int code = LewisStructure(formula, kinds, description, work, grid, gridCopy);
  // Failures and kLewisOnlyMo return here, with the description LewisStructure left.
  if (code != 0) return code;
  // A swap of an empty cell or of equal symbols changes nothing, and the description then follows
  // the engine's own placement.
  SwapLewisCells(grid, swapA, swapB);
  return LewisDescription(formula, kinds, description, work, grid, gridCopy);
}

}  // namespace tavilor
