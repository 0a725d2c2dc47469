/*
 * Checks the per-process private temporary folder and the solution page helpers. GetTempFolder
 * makes one owner-only folder under the first usable base and returns the same string each time.
 * GetPagePath and MakeTempFileName take names from one per-process counter, ClearTempFolder
 * empties the folder and RemoveTempFolderNow deletes it. Since the folder and counter are
 * per-process state, tests that need the first names, a changed environment or removal run in an
 * EXPECT_EXIT child.
 */
#include "engine/pages/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
  // The threadsafe style re-executes the test program for the child, so the child starts with no
  // folder and the counter at its first value.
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
  // Only the owner may read, write or enter the folder.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, getuid());
  // The same string object comes back by reference on each call.
  EXPECT_EQ(&GetTempFolder(), &folder);
  EXPECT_EQ(GetTempFolder(), folder);  // made once
}

TEST(TempFolder, PagePathsFollowEachOther) {
  const std::string first = GetPagePath();
  const std::string second = GetPagePath();
  // rfind with position 0 is a starts-with test: every page lies directly in the private folder.
  EXPECT_EQ(first.rfind(GetTempFolder(), 0), 0u);
  ASSERT_EQ(FileName(first).size(), std::string("chem0100.htm").size());
  EXPECT_EQ(FileName(first).substr(0, 4), "chem");
  // Characters four to seven are the counter, so consecutive calls differ by exactly one.
  EXPECT_EQ(std::stoi(FileName(second).substr(4, 4)), std::stoi(FileName(first).substr(4, 4)) + 1);
}

TEST(TempFolder, UniqueEmptyTmpFiles) {
  // An empty extension gives a ".tmp" name, and the file is created empty so the name stays taken.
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
  // The temporary stream writes and closes before the existence check.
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
    // testing::TempDir lies outside the private folder, so the note outlives the child's folder.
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
  // The child left through std::exit, so its folder went away on a normal exit, with a page still
  // in it.
  EXPECT_FALSE(fs::exists(childFolder));
}

// A base folder that cannot hold the private folder (an XDG_RUNTIME_DIR
// left over after su, a missing TMPDIR) passes the turn to the next one.
TEST(TempFolder, FirstBaseWhereAFolderCanBeMade) {
  // The process id keeps scratch folders of parallel runs apart.
  const std::string scratch = testing::TempDir() + "tavilor-bases-" + std::to_string(getpid());
  fs::create_directories(scratch);
  struct Case {
    std::vector<std::string> bases;
    std::string madeUnder;  // empty: none works
    std::vector<bool> failed;
    const char* why;
  } cases[] = {
      {{"/proc", scratch}, scratch, {true, false}, "no folder can be made in /proc, even by root"},
      {{scratch + "/missing", "/proc", scratch}, scratch, {true, true, false}, "a missing base is skipped"},
      {{"relative/dir", scratch}, scratch, {true, false}, "a relative base is not used"},
      {{scratch, "/proc"}, scratch, {false}, "the first usable base wins; the rest are not tried"},
      {{"/proc", scratch + "/missing"}, "", {true, true}, "none works"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<TempFolderAttempt> attempts;
    // One attempt is recorded per base tried, in order, with an empty error on success, and trying
    // stops at the first folder made.
    const std::string folder = MakePrivateFolder(c.bases, attempts);
    ASSERT_EQ(attempts.size(), c.failed.size());
    for (std::size_t i = 0; i < attempts.size(); ++i) {
      EXPECT_EQ(attempts[i].base, c.bases[i]);
      EXPECT_EQ(!attempts[i].error.empty(), c.failed[i]) << attempts[i].error;
    }
    if (c.madeUnder.empty()) {
      EXPECT_TRUE(folder.empty()) << folder;
      continue;
    }
    ASSERT_EQ(fs::path(folder).parent_path(), fs::path(c.madeUnder));
    // The folder is made for its owner only, as with GetTempFolder.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::remove(folder);
  }
  fs::remove_all(scratch);
}

TEST(TempFolder, BasesFromTheEnvironmentThenTmp) {
  // Only the final fallback is fixed; earlier bases come from the environment.
  EXPECT_EQ(TempFolderBases().back(), "/tmp");
}

// In a fresh process: GetTempFolder skips an unusable XDG_RUNTIME_DIR, notes
// what it tried, and a page can be written.
TEST(TempFolderDeathTest, UnusableRuntimeFolderFallsBackToTmpdir) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string scratch = testing::TempDir() + "tavilor-tmpdir-" + std::to_string(getpid());
        fs::create_directories(scratch);
        setenv("XDG_RUNTIME_DIR", "/proc", 1);
        setenv("TMPDIR", (scratch + "/").c_str(), 1);
        const std::string folder = GetTempFolder();
        const bool ok = folder.rfind(scratch + "/tavilor-", 0) == 0 && TempFolderAttempts().size() == 2 &&
                        !TempFolderAttempts()[0].error.empty() && TempFolderAttempts()[1].error.empty() &&
                        DescribeTempFolderAttempts().starts_with("/proc (") &&
                        WritePageFile(GetPagePath(), "<html></html>") == 0;
        std::exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// What a signal handler calls: the folder, its files and an empty sub-folder
// go at once, using system calls only.
TEST(TempFolderDeathTest, RemovedNowWithItsFiles) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string folder = GetTempFolder();
        for (int i = 0; i < 300; ++i) std::ofstream(GetPagePath()) << "<html></html>";
        std::ofstream(MakeTempFileName("png")) << "picture";
        fs::create_directory(folder + "sub");
        RemoveTempFolderNow();
        const bool gone = !fs::exists(folder);
        RemoveTempFolderNow();  // a second call finds nothing to do
        std::_Exit(gone ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(SolutionPage, FrameAndUnwritablePath) {
  std::string page;
  WritePageHead(page, "Stoichiometry");
  WritePageEnd(page);
  // The frame is built in a string first; the head starts with these exact bytes, and the title
  // and the strong heading both carry the name passed in.
  EXPECT_EQ(page.rfind("<html> \n\n<head> \n", 0), 0u);
  EXPECT_NE(page.find("<title>Stoichiometry</title>"), std::string::npos);
  EXPECT_NE(page.find("<strong>Stoichiometry</strong>"), std::string::npos);
  EXPECT_TRUE(page.ends_with("\n</font></body>\n</html>\n"));

  const std::string path = GetPagePath();
  ASSERT_EQ(WritePageFile(path, page), 0);
  EXPECT_EQ(ReadPageFile(path), page);

  SetEngineStatus(0);
  // WritePageFile returns 0 on success. When the folder is missing it returns 1 and sets
  // kStatusPageNotWritten.
  EXPECT_EQ(WritePageFile(GetTempFolder() + "no/such/folder/page.htm", page), 1);
  EXPECT_EQ(GetEngineStatus(), kStatusPageNotWritten);
}

TEST(SolutionPage, AppendWritesPiecesAsPrintfWould) {
  std::string out = "x";
  // Pieces are appended after the existing "x". PaddedNumber and PaddedText right-align within
  // their width: 2 in 4 gives "   2" and -12 gives " -12". A wider value such as 12345 in 3 or
  // "1234567" in 6 is kept whole, not cut.
  Append(out, "<td>", 'c', 42, ' ', -7LL, '|', PaddedNumber{2, 4}, '|', PaddedNumber{-12, 4}, '|',
         PaddedNumber{12345, 3}, '|', PaddedText{"8.5", 6}, '|', PaddedText{"1234567", 6});
  EXPECT_EQ(out, "x<td>c42 -7|   2| -12|12345|   8.5|1234567");
}

}  // namespace
}  // namespace tavilor
