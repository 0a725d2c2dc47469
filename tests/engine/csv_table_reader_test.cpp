#include "engine/notation/csv_table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tavilor {
namespace {

// Fields of a line, counted with the tables' quoting rule.
int CountFields(std::string_view line) {
  int fields = 1;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) ++fields;
  }
  return fields;
}

TEST(CsvTableReader, OpensTablesByUpperCaseName) {
  CsvTableReader reader;
  EXPECT_TRUE(reader.OpenTable("Elements"));
  EXPECT_EQ(reader.TableName(), "ELEMENTS");
  EXPECT_EQ(reader.RowNumber(), 0);
  EXPECT_TRUE(reader.CurrentLine().empty());  // nothing read yet
  EXPECT_TRUE(reader.OpenTable("thermodynamic"));
  EXPECT_TRUE(reader.OpenTable("CONTENT"));
  EXPECT_FALSE(reader.OpenTable("NOSUCH"));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.NextRow());
}

TEST(CsvTableReader, HeaderFieldsAndColumnCount) {
  CsvTableReader reader;
  EXPECT_EQ(reader.CountColumns("ELEMENTS"), 64);  // commas inside quotes count too
  EXPECT_EQ(reader.CountColumns("NOSUCH"), 0);
  ASSERT_TRUE(reader.OpenTable("ELEMENTS"));
  EXPECT_EQ(reader.GetField(38, 1), "Specific Heat (J/K mol) @400K, 1 atm");
  EXPECT_EQ(reader.GetField(0), "Index");
  EXPECT_EQ(reader.GetField(54), "Solid");
  EXPECT_EQ(reader.GetField(55), "N/A");  // beyond the last field
  EXPECT_EQ(CsvTableReader::FindColumn("ELEMENTS", "Element Name"), 7);
  EXPECT_EQ(CsvTableReader::FindColumn("ELEMENTS", "Ionization Potential (M J/mol), VI"), 53);
  EXPECT_EQ(CsvTableReader::FindColumn("ELEMENTS", "element name"), -1);
}

TEST(CsvTableReader, EveryElementsRowHasTheHeadersFields) {
  CsvTableReader reader;
  ASSERT_TRUE(reader.OpenTable("ELEMENTS"));
  ASSERT_TRUE(reader.NextRow());
  const int headerFields = CountFields(reader.CurrentLine());
  EXPECT_EQ(headerFields, 55);
  int rows = 0;
  while (reader.NextRow()) {
    ++rows;
    EXPECT_EQ(CountFields(reader.CurrentLine()), headerFields) << "row " << reader.RowNumber();
    EXPECT_EQ(reader.GetField(0), std::to_string(rows)) << "Index is the atomic number";
  }
  EXPECT_EQ(rows, 110);
  EXPECT_TRUE(reader.AtEnd());
  // The last line holds only its index and an electron configuration.
  EXPECT_EQ(reader.GetField(43), "[Rn]7s^2^5f^14^6d^8^");
  EXPECT_EQ(reader.GetField(7), "N/A");
}

TEST(CsvTableReader, EveryThermodynamicRowHasFourFields) {
  CsvTableReader reader;
  ASSERT_TRUE(reader.OpenTable("THERMODYNAMIC"));
  int rows = 0;
  while (reader.NextRow()) {
    ++rows;
    EXPECT_EQ(CountFields(reader.CurrentLine()), 4) << reader.CurrentLine();
    EXPECT_NE(reader.GetField(0), "N/A") << "row " << rows;
  }
  EXPECT_EQ(rows, 222);
  EXPECT_EQ(reader.GetField(0), "ZnSO`4`(s)");  // the last line has no line end
}

TEST(CsvTableReader, FieldsAndRows) {
  CsvTableReader reader;
  ASSERT_TRUE(reader.OpenTable("ELEMENTS"));
  EXPECT_EQ(reader.GetField(7, 2), "Hydrogen");  // reads forward to row 2
  EXPECT_EQ(reader.GetField(17), "1H, 2H");      // quoted: returned without quotes
  EXPECT_EQ(reader.GetField(43), "1s^1^");
  EXPECT_EQ(reader.GetField(7, 1), "Hydrogen");  // an earlier row is not sought back
  EXPECT_EQ(reader.GetField(7, 9), "Oxygen");
  EXPECT_EQ(reader.GetField(7, 500), "N/A");  // the table ends first
}

TEST(CsvTableReader, EmptyFieldsReadAsNA) {
  CsvTableReader reader;
  ASSERT_TRUE(reader.FindRow("THERMODYNAMIC", 0, "Al(OH)`3`(s)"));
  EXPECT_EQ(reader.GetField(3), "N/A");
  EXPECT_EQ(CsvTableReader::SplitField("a,,c", 1), "");
  EXPECT_EQ(CsvTableReader::SplitField("a,\"b,c\",d", 2), "d");
  EXPECT_EQ(CsvTableReader::SplitField("a, b ,c", 1), " b ");  // blanks are kept
  EXPECT_EQ(CsvTableReader::SplitField("a,\"open", 1), "open");
}

TEST(CsvTableReader, FindRowAndRewind) {
  CsvTableReader reader;
  ASSERT_TRUE(reader.FindRow("Elements", 0, "26"));
  EXPECT_EQ(reader.GetField(7), "Iron");
  EXPECT_EQ(reader.GetField(6), "Fe");
  EXPECT_FALSE(reader.FindRow("Elements", 0, "0"));
  EXPECT_FALSE(reader.FindRow("Elements", 0, "Index"));  // the header is not searched
  EXPECT_FALSE(reader.FindRow("NOSUCH", 0, "1"));
  ASSERT_TRUE(reader.FindRow("THERMODYNAMIC", 0, "ZnSO`4`(s)"));

  // THERMODYNAMIC has no header, so rewinding passes over its first line.
  ASSERT_TRUE(reader.OpenTable("THERMODYNAMIC"));
  reader.RewindTable();
  EXPECT_EQ(reader.RowNumber(), 2);
  EXPECT_EQ(reader.GetField(0), "Al`2`O`3`(s)");
  EXPECT_FALSE(reader.FindRow("THERMODYNAMIC", 0, "Al(s)"));
}

}  // namespace
}  // namespace tavilor
