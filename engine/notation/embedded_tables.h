#pragma once
// The comma-separated tables built into the engine (generated at build time
// from resources/tables).

namespace tavilor::detail {

struct EmbeddedTable {
  const char* name;
  const char* data;
  long size;
};

extern const EmbeddedTable kEmbeddedTables[];
extern const int kEmbeddedTableCount;

}  // namespace tavilor::detail
