/*
 * Tests the equation list file. WriteEquationList turns rows of original, balanced and comment
 * text into CSV with the kEquationListHeader line, numbered quoted cells and CRLF line ends, and
 * ParseEquationList reads such text back while tolerating layouts from other writers.
 * ReadEquationListFile reads the text from disk, ListFileMessage words its failures, and
 * SameEquations compares two rows. The last test balances every row of the shipped sample list.
 */
#include "engine/equations/equation_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/equations/balancer.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

std::string Header() {
  return std::string(kEquationListHeader);
}

// The last row holds commas and quotes to show that quoting keeps them inside one cell; the first
// cell numbers rows from 1, as the 2 on the Fe row shows.
TEST(EquationList, RoundTripsWhatEveryCellMayHold) {
  const std::vector<EquationListRow> rows = {
      {"H`2` + O`2` = H`2`O", "2H`2` + O`2` = 2H`2`O", ""},
      {"Fe + O`2` = Fe`2`O`3`", "4Fe + 3O`2` = 2Fe`2`O`3`", "rust, slow"},
      {"Cu + Ag^+^ = Cu^2+^ + Ag", "Cu + 2Ag^+^ = Cu^2+^ + 2Ag", "say \"hi\""},
      {"", "", ",\",\"\","},
  };
  const std::string file = WriteEquationList(rows);
  std::vector<EquationListRow> back;
  ASSERT_EQ(ParseEquationList(file, back), 0);
  EXPECT_EQ(back, rows);
  EXPECT_EQ(file.substr(0, Header().size() + 2), Header() + "\r\n");
  EXPECT_NE(file.find("\"2\",\"Fe + O`2` = Fe`2`O`3`\",\"4Fe + 3O`2` = 2Fe`2`O`3`\",\"rust, slow\"\r\n"),
            std::string::npos);
  EXPECT_NE(file.find(R"("say ""hi""")"), std::string::npos) << "a quote inside a cell is doubled";
}

TEST(EquationList, LineBreaksInACellBecomeBlanks) {
  // CR and LF each become one blank, so '\r\n' yields the two blanks in 'two  lines here'.
  const std::vector<EquationListRow> rows = {{"A = B", "A = B", "two\r\nlines\nhere"}};
  std::vector<EquationListRow> back;
  ASSERT_EQ(ParseEquationList(WriteEquationList(rows), back), 0);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].comment, "two  lines here");
}

// The first cell is skipped, cells after the fourth are ignored and missing ones are left empty; a
// quote still open at the end of a line closes there.
TEST(EquationList, ReadsWhatOtherWritersMade) {
  struct Case {
    std::string file;
    std::vector<EquationListRow> rows;
    const char* why;
  } cases[] = {
      {Header() + "\r\n\"5\",\"A = B\",\"A = B\",\"\"\r\n\"9\",\"C = D\",\"\",\"x\"\r\n",
       {{"A = B", "A = B", ""}, {"C = D", "", "x"}},
       "numbers in the file are not read"},
      {Header() + "\n\"1\",\"A = B\",\"A = B\",\"c\"\n", {{"A = B", "A = B", "c"}}, "line feeds alone"},
      {Header() + ",\"Extra\"\r\n\"1\",\"A\",\"B\",\"C\"\r\n",
       {{"A", "B", "C"}},
       "more text after the titles"},
      {Header() + "\r\n\"1\",\"A = B\"\r\n", {{"A = B", "", ""}}, "fewer cells fill what they have"},
      {Header() + "\r\n\"1\",\"A\",\"B\",\"C\",\"D\"\r\n", {{"A", "B", "C"}}, "further cells are ignored"},
      {Header() + "\r\n1,A = B,A = B,plain\r\n", {{"A = B", "A = B", "plain"}}, "unquoted cells"},
      {Header() + "\r\n\"1\",\"A\",\"B\",\"open\r\n",
       {{"A", "B", "open"}},
       "an unclosed quote ends at the line"},
      {Header() + "\r\n\r\n\"1\",\"A\",\"B\",\"\"\r\n\r\n", {{"A", "B", ""}}, "empty lines are no rows"},
      {Header(), {}, "the header alone"},
  };
  for (const auto& c : cases) {
    std::vector<EquationListRow> rows;
    EXPECT_EQ(ParseEquationList(c.file, rows), 0) << c.why;
    EXPECT_EQ(rows, c.rows) << c.why;
  }
}

// A file whose first line is not exactly the quoted header is refused with kStatusListFileFormat,
// which also becomes the engine status, and the rows keep their content; this includes an unquoted
// header, an empty file and a file starting with a blank line.
TEST(EquationList, AWrongHeaderLeavesTheListAsItWas) {
  const std::vector<EquationListRow> before = {{"A", "B", "C"}};
  const char* files[] = {
      "Item,Original Equation,Balanced Equation,Comment\r\n\"1\",\"x\",\"y\",\"z\"\r\n",
      "\"Item\",\"Original Equation\"\r\n",
      "",
      "\r\n"
      R"("Item","Original Equation","Balanced Equation","Comment")",
  };
  for (const char* file : files) {
    std::vector<EquationListRow> rows = before;
    SetEngineStatus(kStatusNone);
    EXPECT_EQ(ParseEquationList(file, rows), kStatusListFileFormat) << file;
    EXPECT_EQ(GetEngineStatus(), kStatusListFileFormat);
    EXPECT_EQ(rows, before) << file;
  }
}

// A missing path and a folder both fail to open and leave the rows untouched. The message names
// the path for an open failure and puts the file in parentheses for a format error, while other
// codes give their own text.
TEST(EquationList, FilesAndTheirMessages) {
  std::vector<EquationListRow> rows = {{"A", "B", "C"}};
  const std::string missing = GetTempFolder() + "no/such.equ";
  EXPECT_EQ(ReadEquationListFile(missing, rows), kStatusListFileNotOpened);
  EXPECT_EQ(ReadEquationListFile(GetTempFolder(), rows), kStatusListFileNotOpened) << "a folder, not a crash";
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_EQ(ListFileMessage(kStatusListFileNotOpened, "/x/a.equ"), "Could not open file -- /x/a.equ");
  EXPECT_EQ(ListFileMessage(kStatusListFileFormat, "a.equ"), "The format of file (a.equ) is wrong.");
  EXPECT_EQ(ListFileMessage(kStatusInputError, "a.equ"), "Input Error.");
}

TEST(EquationList, SameEquationsIgnoreBlanksAndArrows) {
  // The arguments are each row's original and balanced text in turn; rows match when both pairs
  // agree once blanks, arrow characters and a lone minus are removed, so '->' against no arrow
  // still matches, but letter case does not.
  EXPECT_TRUE(
      SameEquations("H`2` + O`2` -> H`2`O", "2H`2` + O`2` = 2H`2`O", "H`2`+O`2`H`2`O", "2H`2`+O`2`=2H`2`O"));
  EXPECT_FALSE(SameEquations("H`2` + O`2` = H`2`O", "x", "H`2` + O`2` = H`2`O", "y"));
  EXPECT_FALSE(SameEquations("h`2` + O`2` = H`2`O", "", "H`2` + O`2` = H`2`O", "")) << "case counts";
  EXPECT_TRUE(SameEquations("A - B", "", "AB", "")) << "a lone minus is dropped too";
}

// The sample list shipped with the program: every row balances to its Balanced cell.
TEST(EquationList, SampleRowsBalanceToTheirBalancedCell) {
  std::vector<EquationListRow> rows;
  ASSERT_EQ(ReadEquationListFile(TAVILOR_SOURCE_RESOURCES "/samples/reactions.equ", rows), 0);
  // At least twelve rows are required, so an empty or cut-short sample file fails here.
  EXPECT_GE(rows.size(), 12u);
  for (const EquationListRow& row : rows) {
    EquationWork work;
    MarkedText balanced;
    // Each original goes through MarkupToKinds, BalanceEquation and back through KindsToMarkup, so
    // the stored balanced cell must match the engine's output character for character.
    ASSERT_EQ(BalanceEquation(MarkupToKinds(row.original), balanced, work), 0) << row.original;
    EXPECT_EQ(KindsToMarkup(balanced), row.balanced) << row.original;
  }
}

}  // namespace
}  // namespace tavilor
