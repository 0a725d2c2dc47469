#pragma once
// Everything the "Element Properties" tab shows of one element: the card,
// the name, type and crystal boxes, and four columns of ten properties, each
// named by its ELEMENTS header and valued from the element's row.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tavilor {

struct PropertyLine {
  std::string name;     // the ELEMENTS header
  std::string value;    // the cell text, "N/A" when empty
  bool marked = false;  // the value is marked text (the electron configuration)
};

struct PropertyColumn {
  std::string heading;
  std::vector<PropertyLine> lines;
};

inline constexpr std::size_t kPropertyColumnCount = 4;

struct ElementPropertySheet {
  int atomicNumber = 0;
  std::string massNumber;
  std::string symbol;
  std::string name;
  std::string elementType;
  std::string crystalStructure;
  std::string crystalPicture;  // the Crystal Bitmap code (Hex, Bcc, ...); empty for none
  std::array<PropertyColumn, kPropertyColumnCount> columns;
};

// The sheet of the ELEMENTS row whose index column is `atomicNumber`; none
// when the table has no such row or cannot be opened.
std::optional<ElementPropertySheet> ElementProperties(int atomicNumber);

}  // namespace tavilor
