#pragma once
// The Lewis description text read back into what the bonding views draw.
// Any text gives a result: entries that do not parse, cells outside the grid
// and sections that are not there are left out, never read past.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

// Electrons around one atom: a pair at each bit of `pairs`, a single
// electron at each bit of `singles` (bit 0 upper left, 1 top, 2 upper right,
// 3 left, 4 right, 5 lower left, 6 bottom, 7 lower right).
struct LewisDots {
  int cell = 0;
  int pairs = 0;
  int singles = 0;
  bool operator==(const LewisDots&) const = default;
};

struct LewisBond {
  int cell = 0;
  int partner = 0;
  int order = 1;
  bool operator==(const LewisBond&) const = default;
};

// Sections 1 to 3 of one structure: bonds, ring lone pairs, central lone pairs.
struct LewisForm {
  std::vector<LewisBond> bonds;
  std::vector<LewisDots> ringPairs;
  std::vector<LewisDots> centralPairs;
};

struct LewisGeometry {
  bool present = false;
  std::string domains;  // the three numbers as written
  std::string bonded;
  std::string lonePairs;
  std::string name;
};

struct LewisPolarity {
  bool present = false;
  bool polar = false;
  struct Element {
    std::string symbol;  // without the padding blank
    std::string electronegativity;
  };
  struct Bond {
    std::string terminal;
    int toward = 0;  // 2 toward the terminal atom, 1 toward the centre, 0 none
    std::string central;
  };
  std::vector<Element> elements;
  std::vector<Bond> bonds;
};

struct LewisOrbital {
  int code = 0;       // atomic orbitals 1 to 8, molecular orbitals 11 to 18
  int electrons = 0;  // 0, 1 or 2
};

struct LewisMo {
  bool present = false;
  int type = 0;  // 1 to 4
  std::string bondOrder;
  std::vector<LewisOrbital> orbitals;
  std::string symbolA;  // marked text
  std::string symbolB;
};

// Step numbers of the drawing.
inline constexpr int kLewisStepCount = 9;  // 0 to 8 for a description
inline constexpr int kLewisMaxStructures = 9;

struct LewisSections {
  std::size_t sectionCount = 0;
  std::vector<LewisDots> atoms;       // section 0
  std::string electronCount;          // "8 Valence Electrons(9-1)"
  LewisForm skeleton;                 // sections 1 to 3
  bool hasResonance = false;          // section 4 not empty
  std::string charge;                 // of the resonance header
  std::vector<LewisForm> structures;  // at most kLewisMaxStructures
  LewisGeometry geometry;
  LewisPolarity polarity;
  std::string hybridization;  // marked text
  LewisMo mo;
  bool twoAtoms = false;
  // Which steps 0 to 8 have something to show.
  std::array<bool, kLewisStepCount> steps{};
};

LewisSections ReadLewisDescription(std::string_view description);

}  // namespace tavilor
