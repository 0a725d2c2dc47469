#pragma once
// What every acid and base fuzz target checks of its entry: a failure names
// its reason and leaves no result; a success has a result with no "nan" or
// "inf" in it, and its page ends whole.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/acidbase/titration.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"

namespace tavilor {

// A page file of the target's own in the private temporary folder.
inline const std::string& FuzzPagePath(const char* name) {
  static const std::string path = GetTempFolder() + name + ".htm";
  return path;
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

// Runs `entry(result)` (0 or a failure code) and checks what it left.
template <class Entry>
int CheckTextEntry(const std::string& page, Entry entry) {
  SetEngineStatus(0);
  std::string result = "stale";
  const int code = entry(result);
  if (code != 0) {
    if (GetEngineStatus() == 0 || !result.empty()) std::abort();
    return code;
  }
  if (result.empty()) std::abort();
  if (result.find("nan") != std::string::npos || result.find("inf") != std::string::npos) std::abort();
  if (!PageEndsWhole(page)) std::abort();
  return 0;
}

// The curve of a titration that computed: 200 finite points, none above
// the largest; the curve functions take any volume without harm.
inline void CheckTitrationCurve(const TitrationResult& titration) {
  const TitrationCurve curve = MakeTitrationCurve(titration);
  if (curve.points.size() != static_cast<std::size_t>(kCurvePoints)) std::abort();
  for (const CurvePoint& p : curve.points) {
    if (!std::isfinite(p.ph) || p.ph > curve.largestPh) std::abort();
  }
  for (double volume : {-1.0, 1e300, curve.range})
    static_cast<void>(TitrationPh(titration.kind, volume, titration.record));
}

}  // namespace tavilor
