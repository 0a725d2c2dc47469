#pragma once
// The columns of the ELEMENTS table, counted from 0, that the periodic-table
// views read by number.

#include <cstddef>

namespace tavilor::elements_table {

enum Column : std::size_t {
  kIndexColumn = 0,  // the atomic number of the row
  kRowColumn = 1,
  kColumnColumn = 2,
  kGroupColumn = 3,
  kClassColumn = 4,
  kMassNumberColumn = 5,
  kSymbolColumn = 6,
  kNameColumn = 7,
  kAtomicMassColumn = 9,
  kElementTypeColumn = 18,
  kCrystalStructureColumn = 19,
  kCrystalBitmapColumn = 20,
  kDensityColumn = 25,
  kConfigurationColumn = 43,
  kOxidationColumn = 45,
  kElectronegativityColumn = 46,
};

}  // namespace tavilor::elements_table
