// Every engine entry that writes a solution page, in one table: given a page
// path in a folder that does not exist, it returns non-zero with status 80
// and writes nothing (no result text, no folder, no file). An entry that
// writes a page gets its row here.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/equations/balancer.h"
#include "engine/notation/empirical_formula.h"
#include "engine/notation/marked_text.h"
#include "engine/notation/molecular_weight.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

int MolecularWeight(const std::string& page, std::string& result) {
  const MarkedText m = MarkupToKinds("H`2`O;36g");
  return CalcMolecularWeight(m.text, std::span<const int>(m.kinds.data(), 3), result, page);
}

int EmpiricalFormula(const std::string& page, std::string& result) {
  return CalcEmpiricalFormula("C 40.00%;H 6.71%;O 53.29%;180.16", result, page);
}

int Balance(const std::string& page, std::string& result) {
  BalanceResult r;
  result.clear();
  const int code = CalcBalance(MarkupToKinds("Cu + HNO`3` = Cu(NO`3`)`2` + NO + NO`2` + H`2`O"), r, page);
  if (code == 0) result = FormatBalanceResult(r.work);
  return code;
}

struct PageEntry {
  const char* name;
  int (*run)(const std::string& pagePath, std::string& result);
};

constexpr PageEntry kPageEntries[] = {
    {"CalcMolecularWeight", MolecularWeight},
    {"CalcEmpiricalFormula", EmpiricalFormula},
    {"CalcBalance", Balance},
};

TEST(PageEntries, WriteTheirPage) {
  for (const PageEntry& entry : kPageEntries) {
    const std::string path = GetPagePath();
    std::string result;
    EXPECT_EQ(entry.run(path, result), 0) << entry.name << ": " << GetEngineMessage();
    EXPECT_FALSE(result.empty()) << entry.name;
    EXPECT_TRUE(ReadPageFile(path).ends_with("</html>\n")) << entry.name;
  }
}

TEST(PageEntries, UnwritablePageIsAStatusNotAnExit) {
  namespace fs = std::filesystem;
  const std::string folder = GetTempFolder() + "no-such-folder";
  for (const PageEntry& entry : kPageEntries) {
    SetEngineStatus(kStatusNone);
    std::string result = "stale";
    EXPECT_NE(entry.run(folder + "/page.htm", result), 0) << entry.name;
    EXPECT_EQ(GetEngineStatus(), kStatusPageNotWritten) << entry.name;
    EXPECT_TRUE(result.empty()) << entry.name;
    EXPECT_FALSE(fs::exists(folder)) << entry.name;
  }
}

}  // namespace
}  // namespace tavilor
