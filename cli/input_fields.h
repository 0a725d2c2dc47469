#pragma once
// How tavilor-calc turns INPUT into the text and kinds an entry reads, the
// way the formula edit control turns typing into them.

#include <string_view>

#include "engine/notation/marked_text.h"

namespace tavilor::cli {

// One letter per ";"-separated field of INPUT, from the first: 'F' a formula
// (read by FormulaFieldToKinds, so a number stays a number), 'E' an equation
// (read by PlainFormulaToKinds); any other letter, or none, a field read as
// marked text. The fields keep their ";" between them.
MarkedText ReadInput(std::string_view input, std::string_view fields);

}  // namespace tavilor::cli
