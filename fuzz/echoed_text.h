#pragma once
// For fuzz targets whose pages echo what was typed (formulas, equations).

#include <string>
#include <string_view>

// True when `input` holds "inf" or "nan" once its blanks are gone, as the
// engines remove them: a page that echoes the input may then show them.
inline bool TypesInfOrNan(std::string_view input) {
  std::string letters;
  for (char c : input)
    if (c != ' ' && c != '\t') letters += c;
  return letters.find("inf") != std::string::npos || letters.find("nan") != std::string::npos;
}
