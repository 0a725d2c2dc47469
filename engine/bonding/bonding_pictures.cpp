/*
 * Picks the picture for a VSEPR shape or molecular-orbital diagram and reads label positions out
 * of the compact number lists kept with each picture. FindVseprPicture builds a file stem from a
 * geometry's three figures and looks it up in a fixed table, and LabelPositions turns that entry's
 * list into points. FindMoPicture indexes its table by diagram type, and ReadMoPositions splits a
 * positions text into orbital entries and one bond-order point. VseprLabels reads the symbols to
 * write from the Lewis grid, and HybridPictureStem strips markers from a hybridization.
 */
#include "engine/bonding/bonding_pictures.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tavilor {
namespace {

constexpr std::array<VseprPicture, 14> kVseprPictures = {{
    {"vsepr110", "2,59,88,123,88"},
    {"vsepr220", "3,90,88,25,88,153,88"},
    {"vsepr321", "3,93,85,35,119,147,120"},
    {"vsepr330", "4,92,96,36,128,89,31,147,127"},
    {"vsepr422", "3,93,91,41,102,83,128"},
    {"vsepr431", "4,90,86,38,96,81,127,144,103"},
    {"vsepr440", "5,90,102,88,42,40,115,145,116,83,141"},
    {"vsepr523", "3,88,89,88,26,88,151"},
    {"vsepr532", "4,81,89,81,27,146,89,81,151"},
    {"vsepr541", "5,82,91,82,32,145,91,48,112,82,152"},
    {"vsepr550", "6,84,88,84,29,50,65,148,89,50,110,84,149"},
    {"vsepr642", "5,94,83,43,68,139,67,45,110,138,108"},
    {"vsepr651", "6,89,98,87,41,38,79,136,76,41,119,133,117"},
    {"vsepr660", "7,89,88,87,31,38,70,136,67,43,108,134,108,88,150"},
}};

// Each orbital once, at the place its level is drawn.
constexpr std::array<MoPicture, 4> kMoPictures = {{
    {"ss", "1,52,111;2,160,111;11,107,184;12,107,39|64,144"},
    {"sp",
     "1,85,182;2,175,182;11,129,213;12,129,153;3,56,72;4,72,72;5,88,72;6,171,72;7,187,72;8,202,72;"
     "13,113,114;14,142,114;15,129,84;16,113,57;17,141,57;18,130,25|82,170"},
    {"hx", "1,73,86;2,169,140;11,121,181;12,119,45|82,156"},
    {"xy",
     "1,86,176;2,167,195;3,57,62;4,73,62;5,89,62;6,172,81;7,189,81;8,203,81;11,127,212;12,128,152;"
     "13,113,114;14,142,114;15,129,85;16,113,56;17,140,56;18,128,25|88,170"},
}};

// Whole numbers separated by `separator`, as many as read cleanly.
std::vector<int> ReadNumbers(std::string_view text, char separator) {
  // Reading stops at the first field that is empty or not wholly a number, so "3,x,5" gives {3}
  // and "3,,5" gives {3}.
  std::vector<int> numbers;
  while (!text.empty()) {
    // Without a further separator the field runs to the end; min turns npos into the text length.
    const std::size_t end = std::min(text.find(separator), text.size());
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + end, value);
    if (error != std::errc() || stop != text.data() + end) break;
    numbers.push_back(value);
    // end + 1 skips the separator; min keeps the last field from stepping past the end, which
    // empties the text and ends the loop, so a trailing separator adds nothing.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return numbers;
}

}  // namespace

const VseprPicture* FindVseprPicture(const LewisGeometry& geometry) {
  // Every figure is read from its first character below, so all three strings must be non-empty.
  if (!geometry.present || geometry.domains.empty() || geometry.bonded.empty() || geometry.lonePairs.empty())
    return nullptr;
  int domains = 0;
  // Only the domain count is parsed as a number, for the above-six test; a failed parse leaves it
  // 0 and the stem is built from characters.
  std::from_chars(geometry.domains.data(), geometry.domains.data() + geometry.domains.size(), domains);
  std::string stem = "vsepr";
  if (geometry.bonded == "1") {
    stem += "110";
  } else if (domains > 6) {
    stem += "660";
  } else {
    // Only first characters are used: domains "4", bonded "3", lone pairs "1" give "vsepr431", and
    // a two-digit figure contributes only its first digit.
    stem += {geometry.domains[0], geometry.bonded[0], geometry.lonePairs[0]};
  }
  const auto it = std::find_if(kVseprPictures.begin(), kVseprPictures.end(),
                               [&](const VseprPicture& p) { return p.stem == stem; });
  // A stem the table lacks gives null, and callers draw no picture.
  return it == kVseprPictures.end() ? nullptr : &*it;
}

std::vector<PicturePoint> LabelPositions(const VseprPicture& picture) {
  const std::vector<int> n = ReadNumbers(picture.labels, ',');
  std::vector<PicturePoint> points;
  if (n.empty()) return points;
  // The first number is the label count; a negative count is read as none.
  const std::size_t count = static_cast<std::size_t>(std::max(n[0], 0));
  // Stops early when the list holds fewer pairs than its count claims; "2,59,88,123,88" yields
  // (59,88) and (123,88).
  for (std::size_t i = 0; i < count && 2 + 2 * i < n.size(); ++i)
    points.push_back({n[1 + 2 * i], n[2 + 2 * i]});
  return points;
}

std::vector<VseprLabel> VseprLabels(const LewisGrid& grid, bool twoAtoms) {
  std::vector<VseprLabel> labels;
  auto symbolAt = [&](int cell) {
    std::string s = LewisCellSymbol(grid[static_cast<std::size_t>(cell)]);
    // LewisCellSymbol returns two characters; the padding blank of a one-letter symbol is dropped.
    if (s.back() == ' ') s.pop_back();
    return s;
  };
  if (twoAtoms) {
    // A two-atom species is scanned over every cell in grid order, and only the atom at the centre
    // is marked for white lettering.
    for (int cell = 0; cell < kLewisCells; ++cell)
      if (grid[static_cast<std::size_t>(cell)] != 0) labels.push_back({symbolAt(cell), cell == kLewisCentre});
    // Two atoms of the same element are both written black, whichever cell they stand in.
    if (labels.size() == 2 && labels[0].symbol == labels[1].symbol)
      for (VseprLabel& l : labels) l.onCentre = false;
    return labels;
  }
  // Without an atom at the centre nothing is labelled.
  if (grid[kLewisCentre] == 0) return labels;
  labels.push_back({symbolAt(kLewisCentre), true});
  // The ring atoms follow in the order kLewisRingCells lists their cells.
  for (int cell : kLewisRingCells)
    if (grid[static_cast<std::size_t>(cell)] != 0) labels.push_back({symbolAt(cell), false});
  return labels;
}

const MoPicture* FindMoPicture(int type) {
  // Types 1 to 4 map to table entries 0 to 3; anything else gives null.
  return type >= 1 && type <= 4 ? &kMoPictures[static_cast<std::size_t>(type - 1)] : nullptr;
}

MoPositions ReadMoPositions(std::string_view positions) {
  MoPositions out;
  // Without a bar the whole text is orbital entries and the bond-order point stays (0,0).
  const std::size_t bar = positions.find('|');
  std::string_view entries = positions.substr(0, bar);
  while (!entries.empty()) {
    const std::size_t end = std::min(entries.find(';'), entries.size());
    const std::vector<int> n = ReadNumbers(entries.substr(0, end), ',');
    // Entries that are not exactly three numbers are skipped; "11,107,184" gives orbital 11 at
    // (107,184).
    if (n.size() == 3) out.orbitals.push_back({n[0], {n[1], n[2]}});
    entries.remove_prefix(std::min(end + 1, entries.size()));
  }
  if (bar != std::string_view::npos) {
    const std::vector<int> n = ReadNumbers(positions.substr(bar + 1), ',');
    // The bond-order point is set only when exactly two numbers follow the bar.
    if (n.size() == 2) out.bondOrder = {n[0], n[1]};
  }
  return out;
}

std::string HybridPictureStem(std::string_view hybridization) {
  std::string stem;
  // Drops every '^' and '`' and keeps the rest in order: "d^2^sp^3^" gives "d2sp3".
  for (char c : hybridization)
    if (c != '^' && c != '`') stem += c;
  return stem;
}

}  // namespace tavilor
