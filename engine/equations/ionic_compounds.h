#pragma once
// Binary ionic compounds: the fixed cation and anion tables, the formula and
// name of the compound of two ions, and the way back from a compound's name
// or formula to its ions.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

struct IonRecord {
  std::string_view name;     // as it enters the compound's name
  std::string_view formula;  // marked text, no charge
  int charge = 0;            // magnitude, 1 to 7
  // A group of atoms: bracketed in a formula when it takes a subscript.
  bool polyatomic = false;
};

std::span<const IonRecord> CationTable();  // 46 rows
std::span<const IonRecord> AnionTable();   // 52 rows

// The item a list shows, as marked text: the formula and its charge as a
// superscript ("NH`4`^+^", "SO`4`^2-^").
std::string IonItem(const IonRecord& ion, bool cation);
// The same without markup ("NH4+", "SO42-"): what NameBinaryCompound reads.
std::string IonText(const IonRecord& ion, bool cation);

// The cation items and the anion items, each joined by ";" (none after the last).
void GetIonLists(std::string& cations, std::string& anions);

struct BinaryCompound {
  int cation = -1;      // row of the cation table
  int anion = -1;       // row of the anion table
  std::string formula;  // marked text
  std::string name;
};

// The compound of one cation row and one anion row.
BinaryCompound MakeBinaryCompound(int cation, int anion);

// "cation;anion" as ion texts ("Fe3+;SO42-"). 0, or 1 with status 32 (a part
// missing) or 33 (a part that is no ion of the tables).
int NameBinaryCompound(std::string_view ions, BinaryCompound& out);
// The text entry: the formula (marked text) and the name.
int NameBinaryCompound(std::string_view ions, std::span<const int> kinds, std::string& formula,
                       std::string& name);

// Every compound whose name (case and blanks ignored) or formula (marked or
// plain, blanks ignored) is `query`, cation by cation in table order; the two
// hydrogen carbonate rows count once. 0, or 1 with status 32 (empty) or 33
// (no match).
int FindBinaryCompound(std::string_view query, std::vector<BinaryCompound>& out);
// The text entry: one line per match, "cation item;anion item;formula;name".
int FindBinaryCompound(std::string_view query, std::string& result);

}  // namespace tavilor
