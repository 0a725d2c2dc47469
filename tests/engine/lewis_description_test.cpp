// Reading a Lewis description back for the views: the sections of real
// descriptions, the step flags, the pictures and their label positions, and
// texts that were never written by the engine.

#include <gtest/gtest.h>

#include <string>

#include "engine/bonding/bonding_pictures.h"
#include "engine/bonding/lewis_description.h"
#include "engine/bonding/lewis_structure.h"
#include "engine/notation/marked_text.h"
#include "lewis_test_support.h"

namespace tavilor {
namespace {

// The return code of CompleteLewisStructure is ignored; the tests read only the text.
std::string Describe(std::string_view marked) {
  const MarkedText m = MarkupToKinds(marked);
  std::string text;
  CompleteLewisStructure(m.text, m.kinds, text);
  return text;
}

// Each set flag contributes the digit of its index, so "0124678" means steps 3 and 5 are off.
std::string Steps(const LewisSections& s) {
  std::string shown;
  for (int i = 0; i < kLewisStepCount; ++i)
    if (s.steps[static_cast<std::size_t>(i)]) shown += static_cast<char>('0' + i);
  return shown;
}

// C2 gets only the orbital text, so steps 3 to 6 are all missing from its flags.
TEST(LewisDescriptionReader, StepFlagsFollowTheCompletedSections) {
  struct Case {
    const char* formula;
    const char* steps;
    const char* why;
  };
  const Case cases[] = {
      {"H`2`O", "0124678", "no ring pairs and no alternative: steps 3 and 5 are skipped"},
      {"SO`2`", "012345678", "every section present"},
      {"CO`2`", "01235678", "no central pairs"},
      {"C`2`", "01278", "the orbital-only text: no pairs, no alternatives, no geometry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + ": " + c.why);
    EXPECT_EQ(Steps(ReadLewisDescription(Describe(c.formula))), c.steps);
  }
}

// The concatenated geometry "321" means 3 domains, 2 bonded atoms and 1 lone pair. The first of
// the two structures has an order-2 bond from cell 11 to cell 12. A neutral molecule leaves charge
// empty.
TEST(LewisDescriptionReader, SectionsOfSulfurDioxide) {
  const LewisSections s = ReadLewisDescription(Describe("SO`2`"));
  ASSERT_EQ(s.atoms.size(), 3u);
  EXPECT_EQ(s.atoms[0], (LewisDots{12, 24, 66}));
  EXPECT_EQ(s.electronCount, "18 Valence Electrons");
  EXPECT_EQ(s.skeleton.bonds.size(), 2u);
  EXPECT_EQ(s.skeleton.centralPairs.at(0), (LewisDots{12, 2, 0}));
  ASSERT_EQ(s.structures.size(), 2u);
  EXPECT_EQ(s.structures[0].bonds[0], (LewisBond{11, 12, 2}));
  EXPECT_EQ(s.structures[1].ringPairs[1], (LewisDots{13, 80, 0}));
  EXPECT_EQ(s.charge, "");
  EXPECT_EQ(s.geometry.name, "Bent");
  EXPECT_EQ(s.geometry.domains + s.geometry.bonded + s.geometry.lonePairs, "321");
  EXPECT_TRUE(s.polarity.polar);
  ASSERT_EQ(s.polarity.elements.size(), 2u);
  EXPECT_EQ(s.polarity.elements[0].symbol, "S");
  EXPECT_EQ(s.polarity.elements[1].electronegativity, "3.5");
  ASSERT_EQ(s.polarity.bonds.size(), 1u);
  EXPECT_EQ(s.polarity.bonds[0].terminal, "O");
  EXPECT_EQ(s.polarity.bonds[0].toward, 2);
  EXPECT_EQ(s.hybridization, "sp^2^");
  EXPECT_FALSE(s.mo.present);
  EXPECT_FALSE(s.twoAtoms);
}

// HCl gets a type 3 orbital diagram with 4 orbitals, and C2 gets one with no atoms or geometry.
// OrbitalPositionsEachOnce expects 4 label positions for type 3.
TEST(LewisDescriptionReader, OrbitalDiagrams) {
  const LewisSections hcl = ReadLewisDescription(Describe("HCl"));
  EXPECT_TRUE(hcl.twoAtoms);
  ASSERT_TRUE(hcl.mo.present);
  EXPECT_EQ(hcl.mo.type, 3);
  EXPECT_EQ(hcl.mo.bondOrder, "1.0");
  EXPECT_EQ(hcl.mo.orbitals.size(), 4u);
  EXPECT_EQ(hcl.mo.symbolA, "H");
  EXPECT_EQ(hcl.mo.symbolB, "Cl");

  const LewisSections c2 = ReadLewisDescription(Describe("C`2`"));
  ASSERT_TRUE(c2.mo.present);
  EXPECT_EQ(c2.mo.bondOrder, "2.0");
  EXPECT_TRUE(c2.atoms.empty());
  EXPECT_FALSE(c2.geometry.present);
}

// None of these texts came from the engine. The reader must still keep every cell inside
// kLewisCells, bond orders from 1 to 3, at most kLewisMaxStructures structures, and 0 to 2
// electrons per orbital.
TEST(LewisDescriptionReader, TextsTheEngineNeverWrote) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"", "nothing"},
      {"|||||||||||||||||||||||||||", "only bars"},
      {"30,1,1;99,2,2;-4,1,1;x|40,12,1;11,12,9|||", "cells and orders outside the grid"},
      {"12,1,1;|11,12,1|||999999999999,|", "a header number beyond any int"},
      {"12,1,1;|11,12,1|||2000000000,+|", "a header promising structures that are not there"},
      {"|||||||||4,1,3,x|1;99;H ,1.0|||4;1.0;99,2;5,7;1,2;A,B|1|", "counts beyond the entries"},
      {"12,1,1;|11,12,1|||30,|a|b|c|a|b|c|a|b|c|a|b|c|a|b|c|a|b|c|a|b|c|a|b|c|a|b|c|a|b|c|a|b|c|",
       "more structures than the drawing lays out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const LewisSections s = ReadLewisDescription(c.text);
    for (const LewisDots& d : s.atoms) EXPECT_TRUE(d.cell >= 0 && d.cell < kLewisCells);
    for (const LewisBond& b : s.skeleton.bonds) {
      EXPECT_TRUE(b.cell >= 0 && b.cell < kLewisCells && b.partner >= 0 && b.partner < kLewisCells);
      EXPECT_TRUE(b.order >= 1 && b.order <= 3);
    }
    EXPECT_LE(s.structures.size(), static_cast<std::size_t>(kLewisMaxStructures));
    for (const LewisOrbital& o : s.mo.orbitals) EXPECT_TRUE(o.electrons >= 0 && o.electrons <= 2);
  }
  // Every atom entry in this text lies outside the grid, so none is kept.
  EXPECT_EQ(ReadLewisDescription(cases[2].text).atoms.size(), 0u);
  // The header promises 30 structures, and the reader keeps 9 of them.
  EXPECT_EQ(ReadLewisDescription(cases[6].text).structures.size(), 9u);
}

// The expected stems show the lookup is not an exact match on the three numbers. 2,1,1 gives
// vsepr110, both 8,6,2 and 11,6,5 give vsepr660, and 5,5,1 gets no picture.
TEST(BondingPictures, VseprPictureOfAGeometry) {
  struct Case {
    const char* geometry;  // domains,bonded,pairs
    const char* stem;      // "" for none
  };
  const Case cases[] = {
      {"4,2,2", "vsepr422"}, {"4,3,1", "vsepr431"}, {"2,1,1", "vsepr110"},
      {"8,6,2", "vsepr660"}, {"5,5,1", ""},         {"11,6,5", "vsepr660"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geometry);
    const std::string g = c.geometry;
    LewisGeometry geometry;
    geometry.present = true;
    // The triple is split at its first and last comma into domains, bonded atoms and lone pairs.
    geometry.domains = g.substr(0, g.find(','));
    geometry.bonded = g.substr(g.find(',') + 1, g.rfind(',') - g.find(',') - 1);
    geometry.lonePairs = g.substr(g.rfind(',') + 1);
    const VseprPicture* picture = FindVseprPicture(geometry);
    // An empty stem means FindVseprPicture returned nullptr.
    EXPECT_EQ(picture ? std::string(picture->stem) : std::string(), c.stem);
  }
}

TEST(BondingPictures, WaterLabels) {
  const std::string text = Describe("H`2`O");
  const LewisSections s = ReadLewisDescription(text);
  const VseprPicture* picture = FindVseprPicture(s.geometry);
  ASSERT_NE(picture, nullptr);
  // There is one label position for each atom of water.
  const std::vector<PicturePoint> at = LabelPositions(*picture);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(at[0], (PicturePoint{93, 91}));
  EXPECT_EQ(at[1], (PicturePoint{41, 102}));
  EXPECT_EQ(at[2], (PicturePoint{83, 128}));

  const LewisFirstStep water("H`2`O");
  ASSERT_EQ(water.code, 0);
  // The labels come in grid order, so oxygen, the centre atom, comes first.
  const std::vector<VseprLabel> labels = VseprLabels(water.grid, false);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].symbol, "O");
  EXPECT_TRUE(labels[0].onCentre);
  EXPECT_EQ(labels[1].symbol, "H");
  EXPECT_FALSE(labels[2].onCentre);
}

// A two-atom grid uses cells 11 and 12. The centre is the second atom, unless both atoms are
// equal, in which case neither is on centre.
TEST(BondingPictures, LabelsOfTwoAtoms) {
  LewisGrid grid{};
  grid[11] = LewisCellValue("H");
  grid[12] = LewisCellValue("Cl");
  std::vector<VseprLabel> labels = VseprLabels(grid, true);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].symbol, "H");
  EXPECT_TRUE(labels[1].onCentre) << "grid order: the centre second";
  grid[11] = LewisCellValue("O");
  grid[12] = LewisCellValue("O");
  labels = VseprLabels(grid, true);
  EXPECT_FALSE(labels[0].onCentre || labels[1].onCentre) << "two equal atoms both black";
}

// Only types 1 to 4 have pictures. Types 1 and 3 place 4 orbitals and types 2 and 4 place 16, each
// code once and each picture with a bond-order position.
TEST(BondingPictures, OrbitalPositionsEachOnce) {
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    const MoPicture* picture = FindMoPicture(type);
    ASSERT_NE(picture, nullptr);
    const MoPositions p = ReadMoPositions(picture->positions);
    std::vector<int> codes;
    for (const auto& o : p.orbitals) codes.push_back(o.code);
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end()) << "an orbital listed twice";
    EXPECT_NE(p.bondOrder, (PicturePoint{0, 0}));
    const std::size_t expected = type == 1 || type == 3 ? 4 : 16;
    EXPECT_EQ(codes.size(), expected);
  }
  const MoPositions xy = ReadMoPositions(FindMoPicture(4)->positions);
  EXPECT_EQ(xy.orbitals.front().at, (PicturePoint{86, 176}));
  EXPECT_EQ(xy.orbitals.back().code, 18);
  EXPECT_EQ(xy.orbitals.back().at, (PicturePoint{128, 25}));
  EXPECT_EQ(FindMoPicture(0), nullptr);
  EXPECT_EQ(FindMoPicture(5), nullptr);
}

// Each stem is the hybrid text with its caret markup removed.
TEST(BondingPictures, HybridPictureStems) {
  EXPECT_EQ(HybridPictureStem("sp"), "sp");
  EXPECT_EQ(HybridPictureStem("sp^2^"), "sp2");
  EXPECT_EQ(HybridPictureStem("dsp^3^"), "dsp3");
  EXPECT_EQ(HybridPictureStem("d^2^sp^3^"), "d2sp3");
}

}  // namespace
}  // namespace tavilor
