#include "cli/input_fields.h"

#include <span>
#include <vector>

#include "engine/equations/balancer.h"
#include "engine/notation/plain_formula.h"
#include "engine/pages/engine_status.h"

namespace tavilor::cli {

MarkedText ReadInput(std::string_view input, std::string_view fields) {
  MarkedText out;
  for (std::size_t index = 0, start = 0;; ++index) {
    const std::size_t end = input.find(';', start);
    const std::string_view field = input.substr(start, end == std::string_view::npos ? end : end - start);
    const char kind = index < fields.size() ? fields[index] : '-';
    const MarkedText read = kind == 'F'   ? FormulaFieldToKinds(field)
                            : kind == 'E' ? PlainFormulaToKinds(field)
                                          : MarkupToKinds(field);
    out.text += read.text;
    out.kinds.insert(out.kinds.end(), read.kinds.begin(), read.kinds.end());
    if (end == std::string_view::npos) break;
    out.push_back(';', KIND_NORMAL);
    start = end + 1;
  }
  return out;
}

int BalanceBeforeBar(const MarkedText& input, MarkedText& balanced, EquationWork& work, std::string& rest) {
  const std::string& text = input.text;
  const std::size_t bar = text.find('|');
  if (bar == std::string::npos) return Fail(kStatusEmptyInput);
  const auto kind = input.kinds.begin();
  const MarkedText equation{text.substr(0, bar),
                            std::vector<int>(kind, kind + static_cast<std::ptrdiff_t>(bar))};
  rest = KindsToMarkup(std::string_view(text).substr(bar + 1),
                       std::span<const int>(input.kinds).subspan(bar + 1));
  return BalanceEquation(equation, balanced, work);
}

}  // namespace tavilor::cli
