#pragma once
// Checks shared by the fuzz targets of entries with the text signature
// entry(input, result): a failure names one of the expected statuses and
// leaves no result; a success leaves one.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/pages/engine_status.h"

namespace tavilor::fuzz {

inline void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

// Where a failure's place may lie: a character no further than the end of
// the input (a field of an entry that splits at the first ";" runs to the
// end of the input); a field the input lacks, at its start.
inline void RequirePlaceInInput(std::string_view input) {
  const FaultPlace place = GetFaultPlace();
  if (place.field < 0) return;
  std::size_t start = 0;
  for (int field = 0; field < place.field; ++field) {
    const std::size_t semicolon = input.find(';', start);
    if (semicolon == std::string_view::npos) {
      Require(place.position <= 0, "a field the input lacks is placed at its start");
      return;
    }
    start = semicolon + 1;
  }
  Require(place.position <= static_cast<int>(input.size() - start), "the place lies within its field");
}

// Runs the entry; returns its code after checking the contract: a failure
// records one of the number readers' statuses (a letter, the syntax, the
// range, the length) or the entry's own `extra` one, placed within the input.
template <class Entry>
int RunTextEntry(Entry entry, std::string_view input, std::string& result, int extra = kStatusNone) {
  SetEngineStatus(kStatusNone);
  result = "stale";
  const int code = entry(input, result);
  if (code != 0) {
    const int status = GetEngineStatus();
    bool expected = status != kStatusNone && status == extra;
    for (int reader : {kStatusLetterInNumber, kStatusFractionalPower, kStatusIllegalNumber, kStatusOutOfRange,
                       kStatusInputTooLong})
      expected = expected || status == reader;
    Require(expected, "a failure records one of the entry's statuses");
    Require(result.empty(), "a failure leaves no result");
    RequirePlaceInInput(input);
  } else {
    Require(!result.empty(), "a success leaves a result");
  }
  return code;
}

// A display text's mantissa: the number before "x10", which must lie in [1, 10).
inline void RequireNormalMantissa(std::string_view display) {
  const std::size_t power = display.find("x10");
  if (power == std::string_view::npos) return;
  double mantissa = 0;
  const auto [end, ec] = std::from_chars(display.data(), display.data() + power, mantissa);
  Require(ec == std::errc(), "the mantissa is a number");
  Require(std::fabs(mantissa) >= 1 && std::fabs(mantissa) < 10, "the mantissa lies in [1, 10)");
}

}  // namespace tavilor::fuzz
