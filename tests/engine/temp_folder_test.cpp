#include "engine/pages/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/pages/engine_status.h"
#include "engine/pages/solution_page.h"
#include "test_support.h"

namespace tavilor {
namespace {

namespace fs = std::filesystem;

std::string FileName(const std::string& path) {
  return fs::path(path).filename().string();
}

// Page names are counted per process, so the first names are checked in a
// fresh process of their own.
TEST(TempFolderDeathTest, PagesStartAtChem0100) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool ok = FileName(GetPagePath()) == "chem0100.htm" &&
                        FileName(GetPagePath()) == "chem0101.htm" &&
                        FileName(MakeTempFileName("png")) == "chem0102.png";
        std::exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(TempFolder, PrivateFolderOfThisProcess) {
  const std::string& folder = GetTempFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, getuid());
  EXPECT_EQ(&GetTempFolder(), &folder);
  EXPECT_EQ(GetTempFolder(), folder);  // made once
}

TEST(TempFolder, PagePathsFollowEachOther) {
  const std::string first = GetPagePath();
  const std::string second = GetPagePath();
  EXPECT_EQ(first.rfind(GetTempFolder(), 0), 0u);
  ASSERT_EQ(FileName(first).size(), std::string("chem0100.htm").size());
  EXPECT_EQ(FileName(first).substr(0, 4), "chem");
  EXPECT_EQ(std::stoi(FileName(second).substr(4, 4)), std::stoi(FileName(first).substr(4, 4)) + 1);
}

TEST(TempFolder, UniqueEmptyTmpFiles) {
  const std::string a = MakeTempFileName("");
  const std::string b = MakeTempFileName("");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  for (const auto& path : {a, b}) {
    EXPECT_EQ(path.rfind(GetTempFolder() + "chem", 0), 0u) << path;
    EXPECT_EQ(fs::path(path).extension(), ".tmp");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
  }
}

TEST(TempFolder, ClearRemovesFilesAndKeepsTheFolder) {
  const std::string page = GetPagePath();
  std::ofstream(page) << "x";
  ASSERT_TRUE(fs::exists(page));
  ClearTempFolder();
  EXPECT_FALSE(fs::exists(page));
  EXPECT_TRUE(fs::is_directory(GetTempFolder()));
}

// A second process gets a folder of its own, and its folder goes with it.
TEST(TempFolderDeathTest, FolderIsRemovedWhenTheProcessEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs this test afresh, so the note is named after the parent.
  auto note = [](pid_t parent) {
    return testing::TempDir() + "tavilor-child-" + std::to_string(parent) + ".txt";
  };
  EXPECT_EXIT(
      {
        std::ofstream(note(getppid())) << GetTempFolder();
        std::ofstream(GetPagePath()) << "<html></html>";
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  std::string childFolder;
  std::getline(std::ifstream(note(getpid())), childFolder);
  fs::remove(note(getpid()));
  ASSERT_FALSE(childFolder.empty());
  EXPECT_NE(childFolder, GetTempFolder());
  EXPECT_FALSE(fs::exists(childFolder));
}

TEST(SolutionPage, FrameAndUnwritablePath) {
  std::string page;
  WritePageHead(page, "Stoichiometry");
  WritePageEnd(page);
  EXPECT_EQ(page.rfind("<html> \n\n<head> \n", 0), 0u);
  EXPECT_NE(page.find("<title>Stoichiometry</title>"), std::string::npos);
  EXPECT_NE(page.find("<strong>Stoichiometry</strong>"), std::string::npos);
  EXPECT_TRUE(page.ends_with("\n</font></body>\n</html>\n"));

  const std::string path = GetPagePath();
  ASSERT_EQ(WritePageFile(path, page), 0);
  EXPECT_EQ(ReadPageFile(path), page);

  SetEngineStatus(0);
  EXPECT_EQ(WritePageFile(GetTempFolder() + "no/such/folder/page.htm", page), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusPageNotWritten);
}

TEST(SolutionPage, AppendWritesPiecesAsPrintfWould) {
  std::string out = "x";
  Append(out, "<td>", 'c', 42, ' ', -7LL, '|', PaddedNumber{2, 4}, '|', PaddedNumber{-12, 4}, '|',
         PaddedNumber{12345, 3}, '|', PaddedText{"8.5", 6}, '|', PaddedText{"1234567", 6});
  EXPECT_EQ(out, "x<td>c42 -7|   2| -12|12345|   8.5|1234567");
}

}  // namespace
}  // namespace tavilor
