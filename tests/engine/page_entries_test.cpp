// Every engine entry that writes a solution page, in one table: given a page
// path in a folder that does not exist, it returns non-zero with status 80
// and writes nothing (no result text, no folder, no file). An entry that
// writes a page gets its row here.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/acidbase/buffer.h"
#include "engine/acidbase/ph_interconversion.h"
#include "engine/acidbase/titration.h"
#include "engine/acidbase/weak_acid_base.h"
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

int PhInterconversion(const std::string& page, std::string& result) {
  return CalcPhInterconversion(kHydronium, "1.0e-3", result, page);
}
int WeakAcid(const std::string& page, std::string& result) {
  return CalcWeakAcid("0.10;1.8e-5;", result, page);
}
int WeakBase(const std::string& page, std::string& result) {
  return CalcWeakBase("0.15;1.8e-5", result, page);
}
int WeakAcidMixture(const std::string& page, std::string& result) {
  return CalcWeakAcidMixture("1.0e-4;1.0;1.0e-4;1.0e-6", result, page);
}
int SaltBasic(const std::string& page, std::string& result) {
  return CalcSaltBasic("NaC`2`H`3`O`2`;0.10;1.8e-5", result, page);
}
int SaltAcidic(const std::string& page, std::string& result) {
  return CalcSaltAcidic("NH`4`Cl;0.10;1.8e-5", result, page);
}
int Buffer(const std::string& page, std::string& result) {
  BufferState state;
  return CalcBuffer("NH`3`;0.10;1.8e-5;NH`4`Cl;0.10", result, page, true, state);
}
// The After Reaction step appends to the Original page it is given.
int BufferAddition(const std::string& page, std::string& result) {
  BufferState state;
  if (ComputeBuffer("NH`3`;0.10;1.8e-5;NH`4`Cl;0.10", true, state) != 0) return -1;
  return CalcBufferAddition("1.0L;HCl;0.010", result, page, state);
}
int TitrationSASB(const std::string& page, std::string& result) {
  TitrationRecord record;
  return CalcTitrationSASB("HCl;25.0mL;0.100;NaOH;;0.100", result, record, page);
}
int TitrationWASB(const std::string& page, std::string& result) {
  TitrationRecord record;
  return CalcTitrationWASB("HC`2`H`3`O`2`;25.0mL;0.100;1.80e-5;NaOH;0.100", result, record, page);
}
int TitrationWBSA(const std::string& page, std::string& result) {
  TitrationRecord record;
  return CalcTitrationWBSA("HCl;0.100;NH`3`;25.0mL;0.100;1.80e-5", result, record, page);
}

struct PageEntry {
  const char* name;
  int (*run)(const std::string& pagePath, std::string& result);
};

constexpr PageEntry kPageEntries[] = {
    {"CalcMolecularWeight", MolecularWeight},
    {"CalcEmpiricalFormula", EmpiricalFormula},
    {"CalcPhInterconversion", PhInterconversion},
    {"CalcWeakAcid", WeakAcid},
    {"CalcWeakBase", WeakBase},
    {"CalcWeakAcidMixture", WeakAcidMixture},
    {"CalcSaltBasic", SaltBasic},
    {"CalcSaltAcidic", SaltAcidic},
    {"CalcBuffer", Buffer},
    {"CalcBufferAddition", BufferAddition},
    {"CalcTitrationSASB", TitrationSASB},
    {"CalcTitrationWASB", TitrationWASB},
    {"CalcTitrationWBSA", TitrationWBSA},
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
