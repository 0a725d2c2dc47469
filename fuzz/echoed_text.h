#pragma once
// For fuzz targets whose pages echo what was typed (formulas, equations).

#include <cstdlib>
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

// Stops the run when the result text shows "inf" or "nan", or the page does
// while the input cannot explain it.
inline void AbortOnInfOrNan(std::string_view input, std::string_view result, std::string_view page) {
  const bool typed = TypesInfOrNan(input);
  for (const std::string_view s : {result, typed ? std::string_view() : page})
    if (s.find("inf") != s.npos || s.find("nan") != s.npos) std::abort();
}
