#pragma once
// Lewis structures of small molecules and ions with one central atom. The
// engine places the atoms on a 5 x 5 grid and writes one description text, a
// sequence of sections each ended by "|", that the bonding views draw step by
// step; it never draws itself.
//
// The work is split in two calls so that a skeleton the user rearranges on the
// grid between them is honoured: LewisStructure builds the skeleton and the
// atom list of section 0; LewisDescription completes the text (electron
// count, bonds, lone pairs, multiple bonds and resonance, geometry, polarity,
// hybridization or molecular orbitals, species flag).
//
// Grid cells are numbered row by row, 0 (top left) to 24; cell 12 holds the
// central atom, the ring 6, 7, 8, 11, 13, 16, 17, 18 the atoms bonded to it,
// and each ring cell has one outer cell behind it for an atom bonded to the
// ring atom only. A cell holds an element symbol as its first letter << 16 |
// its second letter (a blank for one-letter symbols), 0 when empty.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tavilor {

inline constexpr int kLewisCells = 25;
inline constexpr int kLewisCentre = 12;
inline constexpr int kLewisMaxElements = 40;
inline constexpr int kLewisMaxAtoms = 30;
inline constexpr int kLewisMaxRing = 6;  // the method's limit of atoms around the centre

using LewisGrid = std::array<int, kLewisCells>;

// LewisStructure's return when only the molecular-orbital diagram exists.
inline constexpr int kLewisOnlyMo = -1;

// Atom roles.
inline constexpr int kRoleCentral = 1;
inline constexpr int kRoleRing = 2;
inline constexpr int kRoleOuter = 3;

// The working record of one bonding view; LewisStructure resets and fills it,
// LewisDescription reads it and adds the electrons, masks and central code.
struct LewisWork {
  struct Element {
    int count = 0;
    char symbol[3] = {' ', ' ', 0};
    int atomicNumber = 0;
    int role = 0;
  };
  std::array<Element, kLewisMaxElements> elements{};
  int elementCount = 0;
  int atomCount = 0;
  std::array<int, kLewisMaxAtoms> atomNumber{};  // per atom, in atom order
  std::array<int, kLewisMaxAtoms> atomRole{};
  std::array<int, kLewisMaxAtoms> atomCell{};  // where each atom was placed
  int charge = 0;
  int ringCount = 0;   // J
  int outerCount = 0;  // atoms behind ring atoms
  int centralNumber = 0;
  std::array<int, kLewisCells> cellValence{};
  std::array<int, kLewisCells> cellPairMask{};
  int centralCode = 0;
  int centralElectrons = 0;
  std::string formula;  // the formula text with its charge blanked out
};

// The symbol of a grid value ("H ", "Cl"); two blanks for an empty cell and
// for a value that is no pair of printable letters.
std::string LewisCellSymbol(int value);
// The grid value of a one- or two-letter symbol.
int LewisCellValue(std::string_view symbol);

// An element's electronegativity with one decimal, as the polarity section writes it.
std::string ElectronegativityText(int atomicNumber);

// Ring cells in scanning order, and the outer cell behind each.
inline constexpr std::array<int, 8> kLewisRingCells = {6, 7, 8, 11, 13, 16, 17, 18};
bool IsLewisRingCell(int cell);
// The ring cell in front of an outer cell, or -1 when `cell` is none.
int LewisRingInFront(int cell);

// What a drop does: the symbols of cells a and b change places when both are
// cells of the grid, both occupied and the symbols differ. True when they did.
bool SwapLewisCells(LewisGrid& grid, int a, int b);

// Builds the skeleton. `formula` is the formula text without markup, `kinds`
// its per-character kinds (kind 2, a superscript, is the charge). Returns 0
// with the atom list of section 0 in `description` and the placement in both
// grids; kLewisOnlyMo for a two-atom species the second step cannot describe
// (the description is then eight empty sections, the molecular-orbital
// section and its "|"); or a positive value after recording a status.
int LewisStructure(std::string_view formula, std::span<const int> kinds, std::string& description,
                   LewisWork& work, LewisGrid& grid, LewisGrid& gridCopy);

// Completes the description: `grid` is the grid as the view shows it,
// `gridCopy` the one LewisStructure produced; when they differ the structure
// is laid out from `grid`. Returns 0, or 2 after recording a status.
int LewisDescription(std::string_view formula, std::span<const int> kinds, std::string& description,
                     LewisWork& work, const LewisGrid& grid, const LewisGrid& gridCopy);

// Both steps at once: the skeleton, then the symbols of cells `swapA` and
// `swapB` exchanged as a drop would (no exchange for -1), then the completed
// description. Returns what the failing step returns, 0, or kLewisOnlyMo
// with the orbital-only description.
int CompleteLewisStructure(std::string_view formula, std::span<const int> kinds, std::string& description,
                           int swapA = -1, int swapB = -1);

}  // namespace tavilor
