#include "engine/equations/oxidation_numbers.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/notation/element_table.h"
#include "engine/notation/formula_parser.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"

namespace tavilor {
namespace {

// First common oxidation state by atomic number (index 0 unused); only its
// magnitude is used, for the more electronegative element of a binary compound.
constexpr std::array<int, 104> kCommonState = {
    0, 1,  0, 1, 2, 3, 4, 3,  -2, -1, 0, 1, 2, 3, 4, 3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 2,
    3, 2,  2, 1, 2, 3, 2, 3,  4,  -1, 0, 1, 2, 3, 4, 5, 6,  2,  3, 3, 2, 1, 2, 3, 4, 3,
    4, -1, 0, 1, 2, 3, 3, 2,  2,  2,  2, 2, 3, 3, 2, 2, 2,  2,  2, 3, 4, 3, 3, 4, 3, 3,
    2, 1,  1, 1, 2, 3, 2, -1, 0,  1,  2, 3, 4, 3, 3, 3, 3,  3,  3, 2, 2, 2, 2, 2, 2, 2};

// Alkali and alkaline-earth metals, B, Al, F, Zn and Cd always take one value.
bool FixedOxidation(int z, int& value) {
  switch (z) {
    case 3:
    case 11:
    case 19:
    case 37:
    case 55:
    case 87:
      value = 1;
      return true;
    case 4:
    case 12:
    case 20:
    case 38:
    case 56:
    case 88:
    case 30:
    case 48:
      value = 2;
      return true;
    case 5:
    case 13:
      value = 3;
      return true;
    case 9:
      value = -1;
      return true;
    default:
      return false;
  }
}

bool IsMetal(int z) {
  switch (z) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 51:
    case 52:
    case 53:
    case 54:
    case 85:
    case 86:
      return false;
    default:
      return z >= 1 && z < kElementCount;
  }
}

struct GroupRow {
  const char* name;
  int count;
  int z[3];
  int value[3];
};

// Common ion groups, tried in this order at each position of the formula.
// Longer names stand before the shorter names they begin with (chlorite before
// hypochlorite, cyanate and thiocyanate before cyanide); acetate carbon averages 0.
constexpr GroupRow kGroups[] = {
    {"NH4", 2, {7, 1, 0}, {-3, 1, 0}},       {"C2H3O", 3, {6, 1, 8}, {0, 1, -2}},
    {"CO3", 2, {6, 8, 0}, {4, -2, 0}},       {"ClO3", 2, {17, 8, 0}, {5, -2, 0}},
    {"CrO4", 2, {24, 8, 0}, {6, -2, 0}},     {"CNO", 2, {6, 7, 0}, {4, -3, 0}},
    {"CNS", 3, {6, 7, 16}, {4, -3, -2}},     {"CN", 2, {6, 7, 0}, {2, -3, 0}},
    {"Cr2O7", 2, {24, 8, 0}, {6, -2, 0}},    {"HCO3", 3, {1, 6, 8}, {1, 4, -2}},
    {"HSO4", 3, {1, 16, 8}, {1, 6, -2}},     {"ClO2", 2, {17, 8, 0}, {3, -2, 0}},
    {"ClO", 2, {17, 8, 0}, {1, -2, 0}},      {"NO3", 2, {7, 8, 0}, {5, -2, 0}},
    {"NO2", 2, {7, 8, 0}, {3, -2, 0}},       {"ClO4", 2, {17, 8, 0}, {7, -2, 0}},
    {"MnO4", 2, {25, 8, 0}, {7, -2, 0}},     {"PO4", 2, {15, 8, 0}, {5, -2, 0}},
    {"SO4", 2, {16, 8, 0}, {6, -2, 0}},      {"SO3", 2, {16, 8, 0}, {4, -2, 0}},
    {"S2O3", 2, {16, 8, 0}, {2, -2, 0}},     {"SCN", 3, {16, 6, 7}, {-2, 4, -3}},
    {"COOH", 3, {6, 8, 1}, {2, -2, 1}},      {"H2O", 2, {1, 8, 0}, {1, -2, 0}},
    {"NH3", 2, {7, 1, 0}, {-3, 1, 0}},       {"OH", 2, {8, 1, 0}, {-2, 1, 0}},
    {"SO2Cl2", 3, {16, 8, 17}, {6, -2, -1}},
};

const GroupRow* GroupNamed(std::string_view name) {
  for (const GroupRow& row : kGroups) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// The first group named in the text, scanning positions left to right.
const GroupRow* FindGroup(std::string_view text) {
  for (std::size_t p = 0; p < text.size(); ++p) {
    for (const GroupRow& row : kGroups) {
      if (!text.substr(p).starts_with(row.name)) continue;
      // "ClO" followed by 3 or 4 is chlorate or perchlorate.
      if (std::string_view(row.name) == "ClO" && p + 3 < text.size()) {
        if (text[p + 3] == '3') return GroupNamed("ClO3");
        if (text[p + 3] == '4') return GroupNamed("ClO4");
      }
      return &row;
    }
  }
  return nullptr;
}

struct Item {
  int z = 0;
  long long atoms = 0;
  long long value = 0;
  long long total = 0;
  bool assigned = false;
  bool fractional = false;  // value is the whole part of total / atoms
};

class Assigner {
 public:
  Assigner(std::vector<Item>& items, int charge) : items_(items), charge_(charge) {}

  void Set(std::size_t i, long long value) {
    items_[i].value = value;
    items_[i].total = value * items_[i].atoms;
    items_[i].assigned = true;
    items_[i].fractional = false;
  }

  // The element takes whatever the charge leaves after the others.
  void FromCharge(std::size_t i) {
    long long rest = charge_;
    for (std::size_t j = 0; j < items_.size(); ++j) {
      if (j != i) rest -= items_[j].total;
    }
    Item& item = items_[i];
    item.total = rest;
    item.value = rest / item.atoms;  // toward zero
    item.fractional = rest % item.atoms != 0;
    item.assigned = true;
  }

  // Hydrogen bound only to elements less electronegative than itself is a
  // hydride: the metals, boron and silicon (LiAlH4, NaH, CaH2, NaBH4, SiH4).
  long long HydrogenValue() const {
    for (const Item& item : items_) {
      if (item.z != 1 && !IsMetal(item.z) && item.z != 5 && item.z != 14) return 1;
    }
    return -1;
  }

  int Unassigned(std::size_t* which) const {
    int count = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (!items_[i].assigned) {
        ++count;
        *which = i;
      }
    }
    return count;
  }

 private:
  std::vector<Item>& items_;
  long long charge_;
};

}  // namespace

int AssignOxidationNumbers(std::string_view formula, int charge, std::vector<ElementOxidation>& out) {
  out.clear();
  std::string text;
  text.reserve(formula.size());
  for (char c : formula) {
    if (c != ' ') text.push_back(c);
  }
  ParsedFormula parsed;
  if (ParseFormula(text, parsed) != 0) return 1;

  std::vector<Item> items;
  items.reserve(parsed.elements.size());
  for (const auto& e : parsed.elements) items.push_back(Item{e.index, e.atoms});
  Assigner a(items, charge);
  const std::size_t n = items.size();
  if (n == 0) return Fail(kStatusOxidationNumberError);

  if (n == 1) {
    if (charge % items[0].atoms != 0) return Fail(kStatusOxidationNumberError);
    a.Set(0, charge / items[0].atoms);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      int value = 0;
      if (FixedOxidation(items[i].z, value)) a.Set(i, value);
    }
    bool rulesGoOn = n > 2;
    if (n == 2) {
      const bool fixed0 = items[0].assigned;
      const bool fixed1 = items[1].assigned;
      if (fixed0 && fixed1) {
        // Checked with every other result below.
      } else if (fixed0 || fixed1) {
        a.FromCharge(fixed0 ? 1 : 0);
      } else if (items[0].z == 1 || items[1].z == 1) {
        const std::size_t h = items[0].z == 1 ? 0 : 1;
        a.Set(h, a.HydrogenValue());
        a.FromCharge(1 - h);
      } else {
        // The more electronegative element (the second on a tie) takes its common negative state.
        const std::size_t neg = Electronegativity(items[0].z) > Electronegativity(items[1].z) ? 0 : 1;
        a.Set(neg, -std::abs(kCommonState[static_cast<std::size_t>(items[neg].z)]));
        a.FromCharge(1 - neg);
        rulesGoOn = true;
      }
    }
    if (rulesGoOn) {
      for (std::size_t i = 0; i < n; ++i) {
        if (items[i].z == 1) a.Set(i, a.HydrogenValue());
        if (items[i].z == 8) a.Set(i, -2);
      }
      std::size_t which = 0;
      int open = a.Unassigned(&which);
      if (open > 1) {
        if (const GroupRow* row = FindGroup(text)) {
          for (std::size_t i = 0; i < n; ++i) {
            for (int k = 0; k < row->count; ++k) {
              if (items[i].z == row->z[k]) a.Set(i, row->value[k]);
            }
          }
        }
        open = a.Unassigned(&which);
        if (open > 1) return Fail(kStatusOxidationNumberError);
      }
      if (open == 1) a.FromCharge(which);
    }
  }

  // The numbers must add up to the charge; an element left with a fractional
  // average shows its whole part and keeps its exact total.
  long long sum = 0;
  int fractional = 0;
  for (const Item& item : items) {
    sum += item.total;
    if (item.fractional) ++fractional;
  }
  if (fractional > 1 || sum != charge) return Fail(kStatusOxidationNumberError);

  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    ElementOxidation e;
    e.symbol[0] = parsed.elements[i].symbol[0];
    e.symbol[1] = parsed.elements[i].symbol[1];
    e.atomicNumber = items[i].z;
    e.atoms = items[i].atoms;
    e.number = static_cast<int>(items[i].value);
    e.total = items[i].total;
    out.push_back(e);
  }
  return 0;
}

std::string FormatOxidationNumbers(std::span<const ElementOxidation> numbers) {
  std::string out;
  for (const auto& e : numbers) {
    if (!out.empty()) out += ';';
    Append(out, std::string_view(e.symbol, e.symbol[1] == ' ' ? 1 : 2), ' ');
    if (e.number > 0) out += '+';
    Append(out, e.number);
  }
  return out;
}

}  // namespace tavilor
