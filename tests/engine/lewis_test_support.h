#pragma once
// The first step of the Lewis engine on a formula in marked text, with
// everything it fills, for the bonding tests.

#include <string>
#include <string_view>

#include "engine/bonding/lewis_structure.h"
#include "engine/notation/marked_text.h"

namespace tavilor {

struct LewisFirstStep {
  explicit LewisFirstStep(std::string_view marked)
      : formula(MarkupToKinds(marked)),
        code(LewisStructure(formula.text, formula.kinds, text, work, grid, copy)) {}

  // The second step on the grid as it now stands.
  int complete() { return LewisDescription(formula.text, formula.kinds, text, work, grid, copy); }

  MarkedText formula;
  LewisWork work;
  LewisGrid grid{};
  LewisGrid copy{};
  std::string text;
  int code;
};

}  // namespace tavilor
