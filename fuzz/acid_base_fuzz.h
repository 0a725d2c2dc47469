#pragma once
// What every acid and base fuzz target checks of its entry: a failure names
// its reason, leaves no result and, when it names a field, names one of the
// input's at a character within it; a success has a result with no "nan" or
// "inf" in it, and its page ends whole.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/acidbase/titration.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "fuzz_check.h"

namespace tavilor {

// A page file of the target's own in the private temporary folder.
inline std::string FuzzPagePath(const char* name) {
  return GetTempFolder() + name + ".htm";
}

inline bool PageEndsWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string page(std::istreambuf_iterator<char>(in), {});
  return page.ends_with("</html>\n");
}

// A page file rewritten in place is flushed to disk on close by some file
// systems; each run starts without one.
inline void RemovePage(const std::string& page) {
  std::remove(page.c_str());
}

// A failure's place lies in `input`: no field; one of its ";"-separated
// fields with the character at most at its end; or a field the input lacks
// (a value missing), at its start if anywhere.
inline bool PlacedInInput(std::string_view input) {
  const FaultPlace place = GetFaultPlace();
  if (place.field < 0) return place.position < 0;
  std::string_view field;
  for (int i = 0; i <= place.field; ++i) {
    if (input.data() == nullptr) return place.position <= 0;  // past the last field
    field = TakeField(input, ';');
  }
  return place.position <= static_cast<int>(field.size());
}

// Runs `entry(result)` (0 or a failure code) on `input` and checks what it left.
template <class Entry>
int CheckTextEntry(const std::string& page, std::string_view input, Entry entry) {
  SetEngineStatus(0);
  std::string result = "stale";
  const int code = entry(result);
  if (code != 0) {
    Check(GetEngineStatus() != 0, "a failure records its status");
    Check(result.empty(), "a failure leaves no result");
    Check(PlacedInInput(input), "a failure's place lies in the input");
    return code;
  }
  Check(!result.empty(), "a success has a result");
  Check(result.find("nan") == std::string::npos && result.find("inf") == std::string::npos,
        "no nan or inf in a result");
  Check(PageEndsWhole(page), "the page ends whole");
  return 0;
}

// A target that hands its whole input to a text entry `entry(input, result, page)`.
template <class Entry>
int FuzzTextEntry(const std::uint8_t* data, std::size_t size, const char* name, Entry entry) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string page = FuzzPagePath(name);
  RemovePage(page);
  return CheckTextEntry(page, input, [&](std::string& result) { return entry(input, result, page); });
}

// The curve of a titration that computed: 200 finite points, none above
// the largest; the curve functions take any volume without harm.
inline void CheckTitrationCurve(const TitrationResult& titration) {
  const TitrationCurve curve = MakeTitrationCurve(titration);
  Check(curve.points.size() == static_cast<std::size_t>(kCurvePoints), "200 curve points");
  for (const CurvePoint& p : curve.points)
    Check(std::isfinite(p.ph) && p.ph <= curve.largestPh, "every point finite, none above the largest pH");
  for (double volume : {-1.0, 1e300, curve.range})
    static_cast<void>(TitrationPh(titration.kind, volume, titration.record));
}

// A titration target: the entry `calc`, its result text, then its curve.
inline void FuzzTitration(const std::uint8_t* data, std::size_t size, const char* name,
                          int (*calc)(std::string_view, TitrationResult&, const std::string&)) {
  TitrationResult titration;
  const int code = FuzzTextEntry(
      data, size, name, [&](std::string_view input, std::string& result, const std::string& page) {
        result.clear();
        if (const int failed = calc(input, titration, page)) return failed;
        // The strong page's result echoes the fields as typed; only
        // the computed texts must be numbers.
        Check(!FormatTitrationResult(titration).empty(), "a titration has its result text");
        result =
            titration.initialPhText + ';' + titration.equivalencePhText + ';' + titration.neededVolumeText;
        return 0;
      });
  if (code == 0) CheckTitrationCurve(titration);
}

}  // namespace tavilor
