// The special molecules file: the small profile reader, the shipped entries
// and the step texts read from them.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/bonding/lewis_structure.h"
#include "engine/bonding/special_molecules.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/profile_reader.h"
#include "engine/pages/temp_folder.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Every SpecialMolecules test below reads this one entries file from the source resources, so
// editing its entries changes what they expect.
const std::string kShipped = std::string(TAVILOR_SOURCE_RESOURCES) + "/Elements/lewis/SpecialMolecules.txt";

TEST(ProfileReader, FindsValuesAsWritten) {
  // Each line checks one reading rule: the CRLF header still opens [Lewis], section names are case
  // sensitive, a line without '=' is skipped, keys match exactly (case and a leading blank count),
  // the first of two equal keys wins, the value keeps later '=' signs and loses its CR, and the
  // next header ends the section.
  const std::string text =
      "[Other]\nH2O=wrong\n"
      "[Lewis]\r\n"
      "comment without an equals sign\n"
      "h2o=lower case\n"
      " H2O=leading blank\n"
      "H2O=a,b;c=d ; e\r\n"
      "H2O=second\n"
      "[Later]\nX=1\n";
  struct Case {
    const char* section;
    const char* key;
    const char* value;  // nullptr for none
  };
  const Case cases[] = {
      {"Lewis", "H2O", "a,b;c=d ; e"},  // commas, semicolons and "=" stay; the first key wins
      {"Lewis", "h2o", "lower case"},  {"Lewis", " H2O", "leading blank"}, {"Lewis", "X", nullptr},
      {"Other", "H2O", "wrong"},       {"lewis", "H2O", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    const auto value = FindProfileString(text, c.section, c.key);
    ASSERT_EQ(value.has_value(), c.value != nullptr);
    if (c.value) {
      EXPECT_EQ(*value, c.value);
    }
  }
}

TEST(ProfileReader, LongValuesAreCutMissingFilesAreNothing) {
  const std::string path = GetTempFolder() + "long_profile.ini";
  {
    // The 5000-character value is longer than kProfileValueLimit, and the read returns it cut to
    // exactly that length instead of failing.
    std::ofstream out(path, std::ios::binary);
    out << "[Lewis]\nK=" << std::string(5000, 'x') << "\n";
  }
  const auto value = ReadProfileString(path, "Lewis", "K");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->size(), kProfileValueLimit);
  EXPECT_FALSE(ReadProfileString(GetTempFolder() + "no_such.ini", "Lewis", "K").has_value());
}

TEST(SpecialMolecules, ShippedEntryReadsBackByteForByte) {
  const std::string file = ReadPageFile(kShipped);
  ASSERT_FALSE(file.empty()) << kShipped;
  const std::string key = "H`2`O`2`=";
  // The expected value is cut from the raw file rather than written here; a newline before the key
  // anchors it at a line start.
  const std::size_t start = file.find("\n" + key);
  ASSERT_NE(start, std::string::npos);
  // start points at that newline, so 1 plus the key length, '=' included, lands on the first value
  // character.
  const std::size_t valueStart = start + 1 + key.size();
  const std::string expected = file.substr(valueStart, file.find('\n', valueStart) - valueStart);

  const auto value = FindSpecialMolecule(kShipped, MarkupToKinds("H`2`O`2`"));
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, expected);
  EXPECT_TRUE(FindSpecialMolecule(kShipped, MarkupToKinds("HCOOH")).has_value()) << "a key without markup";
  // This formula has no entry, so nothing may be found; HCOOH above shows that a key needs no
  // backtick markup.
  EXPECT_FALSE(FindSpecialMolecule(kShipped, MarkupToKinds("H`2`O")).has_value());
}

TEST(SpecialMolecules, EveryShippedEntryIsOneTheEngineRefusesAndDraws) {
  // Each of the six listed formulas must parse into at least three steps, a picture and a caption,
  // and every step must have a caption and one structure with at least four atom cells.
  for (const char* formula : {"H`2`O`2`", "N`2`H`4`", "C`2`H`6`", "C`2`H`4`", "C`2`H`2`", "HCOOH"}) {
    SCOPED_TRACE(formula);
    const auto value = FindSpecialMolecule(kShipped, MarkupToKinds(formula));
    ASSERT_TRUE(value.has_value());
    const SpecialMolecule m = ReadSpecialMolecule(*value);
    EXPECT_GE(m.steps.size(), 3u);
    EXPECT_TRUE(m.hasPicture);
    EXPECT_FALSE(m.caption.empty());
    for (const SpecialStep& step : m.steps) {
      EXPECT_FALSE(step.caption.empty());
      ASSERT_EQ(step.structures.size(), 1u);
      int atoms = 0;
      for (const auto& row : step.structures[0].rows)
        for (const SpecialCell& cell : row) atoms += cell.kind == SpecialCell::kAtom;
      EXPECT_GE(atoms, 4);
    }
  }
}

TEST(SpecialMolecules, StepTextParts) {
  // As the checks below trace it, '|' ends a step, '%' starts its caption, '!' splits structures
  // and ',' splits cells. '~' gives a nothing cell, "@n" a bond and "X-n" an atom with a count.
  // After the last '|', '!' brings the picture name, ',' the caption, and a further '!' ends what
  // is read.
  const SpecialMolecule m =
      ReadSpecialMolecule("O-18,@5,O!O,@4,O%two structures|~,@11,Xyz,H-300,@3|!pic_1,O`3` ozone!ignored");
  ASSERT_EQ(m.steps.size(), 2u);
  ASSERT_EQ(m.steps[0].structures.size(), 2u) << "a ! before the last | separates structures";
  EXPECT_EQ(m.steps[0].caption, "two structures");
  const SpecialCell& o = m.steps[0].structures[0].rows[0][0];
  EXPECT_EQ(o.kind, SpecialCell::kAtom);
  EXPECT_EQ(o.symbol, "O");
  EXPECT_EQ(o.pairs, 18);
  EXPECT_EQ(m.steps[0].structures[0].rows[0][1].bond, 5);
  const auto& row = m.steps[1].structures[0].rows[0];
  EXPECT_EQ(row[0].kind, SpecialCell::kNothing);
  EXPECT_EQ(row[1].kind, SpecialCell::kEmpty) << "no bond code 11";
  EXPECT_EQ(row[2].kind, SpecialCell::kEmpty) << "no three-letter symbol";
  // For H-300 the pairs are 300 & 0xff = 44 and singles is 1, matching 300 = 1·256 + 44.
  EXPECT_EQ(row[3].pairs, 300 & 0xff);
  EXPECT_EQ(row[3].singles, 1);
  EXPECT_EQ(row[4].bond, 3);
  EXPECT_TRUE(m.hasPicture);
  EXPECT_EQ(m.picture, "pic_1");
  EXPECT_EQ(m.caption, "O`3` ozone");
}

TEST(SpecialMolecules, BoundedAndSafe) {
  std::string many;
  for (int i = 0; i < 20; ++i) many += "A!A!A!A!A!A!A!A!A!A!A|";
  const SpecialMolecule m = ReadSpecialMolecule(many + "!../../etc/passwd,caption");
  // Twenty steps of eleven structures each are cut to kSpecialMaxSteps steps and
  // kSpecialMaxStructures structures instead of being refused.
  EXPECT_EQ(m.steps.size(), kSpecialMaxSteps);
  EXPECT_EQ(m.steps[0].structures.size(), kSpecialMaxStructures);
  // A picture name containing dots and slashes is dropped, yet the steps still load.
  EXPECT_FALSE(m.hasPicture) << "a picture name is a plain file stem";

  // The first H comes after nine commas and the second after nine semicolons. Both lie past the
  // seventh cell, so they are dropped and the grid keeps its minimum size.
  const SpecialMolecule wide = ReadSpecialMolecule(",,,,,,,,,H;;;;;;;;;H|");
  EXPECT_EQ(wide.steps[0].structures[0].columnCount, kSpecialMinimumGrid)
      << "cells beyond seven are left out";
  EXPECT_EQ(wide.steps[0].structures[0].rowCount, kSpecialMinimumGrid);
  // Seven cells in one row give columnCount 7; with no '!' after the last '|' there is no picture.
  const SpecialMolecule chain = ReadSpecialMolecule("H,@4,C,@4,C,@4,H|");
  EXPECT_EQ(chain.steps[0].structures[0].columnCount, 7);
  EXPECT_FALSE(chain.hasPicture);
}

}  // namespace
}  // namespace tavilor
