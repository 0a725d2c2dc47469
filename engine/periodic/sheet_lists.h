#pragma once
// The "|"-joined lists the periodicity sheet keeps in the settings store and
// receives in drops: element names, property names, and an element list led
// by the row it goes in at. Reading them keeps what the ELEMENTS table knows,
// once each, in the table's spelling; anything else is left out, so a
// damaged or hand-edited text rebuilds what it can and nothing more.

#include <string>
#include <string_view>
#include <vector>

namespace tavilor {

// The table's spelling of an element name typed in any case (blanks around
// it not minded), or empty when the table does not know it.
std::string KnownElementName(std::string_view name);
// The property header `name` with the blanks around it trimmed, or empty when
// it is not one of SheetProperties().
std::string KnownSheetProperty(std::string_view name);

// The known element names of a "|"-joined text, in order, each once.
std::vector<std::string> ReadSheetElements(std::string_view joined);
// The known property names of a "|"-joined text, in order, each once.
std::vector<std::string> ReadSheetProperties(std::string_view joined);
// Names joined by "|".
std::string JoinSheetNames(const std::vector<std::string>& names);

// A dropped element list: "index|name|name...", the index -1 to append.
struct ElementDrop {
  int index = -1;
  std::vector<std::string> names;  // the known ones, each once
};
// False when the text does not start with a whole number. An index below 0
// (or past any sheet) appends.
bool ReadElementDrop(std::string_view text, ElementDrop& drop);
std::string WriteElementDrop(const ElementDrop& drop);

}  // namespace tavilor
