// The Lewis structure engine: one table of formulas (with an optional swap of
// two grid cells, as a drop on the drawing does) to the exact description or
// the status, then the working record, the grid rules and the orbital-only
// result.

#include <gtest/gtest.h>

#include <string>

#include "engine/bonding/lewis_structure.h"
#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "lewis_test_support.h"
#include "test_support.h"

namespace tavilor {
namespace {

// Drives the Lewis engine from marked formulas and checks its output exactly. One table of
// formulas, some with two grid cells swapped as a drop on the drawing does, must each give one
// expected description. A second table must each be refused with one expected status. Further
// tests use LewisFirstStep to inspect the record and grids left by the first step, show that a
// failed first step empties what it was given, feed hand-altered grids to the second step, and
// check the orbital-only result, the swap rules and how symbols are packed into cell values. The
// engine status is global, so each case resets it to kStatusNone before the call and reads it only
// afterwards.
struct Described {
  int code = 0;
  std::string text;
};

// Splits the markup into plain text with one kind per character and hands both to
// CompleteLewisStructure, which writes the description into d.text and returns the code. The
// defaults of -1 for a and b ask for no swap, like the -1 rows of the tables.
Described Describe(std::string_view marked, int a = -1, int b = -1) {
  const MarkedText m = MarkupToKinds(marked);
  Described d;
  d.code = CompleteLewisStructure(m.text, m.kinds, d.text, a, b);
  return d;
}

// One row of the success table. The description is compared whole with EXPECT_EQ, so any change to
// a separator, blank or digit of the engine's text fails the row; why appears only in the failure
// trace.
struct Case {
  const char* formula;  // marked text
  int a, b;             // cells swapped before the description is completed, -1 for none
  const char* description;
  const char* why;
};

// Rows above the re-layout comment use the engine's own layout, and the last four pass cell pairs.
// Two of those expect the unswapped text: water's cells 11 and 13 hold the same symbol, and sulfur
// dioxide's cells 1 and 2 are empty, so nothing moves. The other two show that a real swap puts
// the atom list in the new cell order and changes the result.
constexpr Case kDescriptions[] = {
    {"H`2`O", -1, -1,
     "11, 0,16;13, 0,16;12,24,66;8 Valence Electrons|11,12,1;13,12,1||12,66,0||4,2,2,Bent|1;2;H ,2.1;O "
     ",3.5;1;"
     "H ,1,O |sp^3^||2|",
     "water: no ring pairs, two central pairs, no alternative"},
    {"CO`2`", -1, -1,
     "12, 0,90;11,24,66;13,24,66;16 Valence "
     "Electrons|11,12,1;13,12,1|11,74,0;13,82,0||1,|11,12,2;13,12,2|11,72,"
     "0;13,80,0|12,0,0|2,2,0,Linear|0;2;C ,2.5;O ,3.5;1;O ,2,C |sp||2|",
     "two extra bonds on two sides: two double bonds"},
    {"NH`4`^+^", -1, -1,
     "12,16,74;11, 0,16;13, 0,16;17, 0,16;7, 0,16;8 Valence "
     "Electrons(9-1)|7,12,1;11,12,1;13,12,1;17,12,1|||1,+|7,"
     "12,1;11,12,1;13,12,1;17,12,1|||4,4,0,Tetrahedral|0;2;N ,3.0;H ,2.1;1;H ,1,N |sp^3^||2|",
     "a cation that needs no extra bond: one unchanged copy under the charge"},
    {"NH`3`", -1, -1,
     "12,16,74;11, 0,16;13, 0,16;17, 0,16;8 Valence "
     "Electrons|11,12,1;13,12,1;17,12,1||12,2,0||4,3,1,Trigonal "
     "pyramidal|1;2;N ,3.0;H ,2.1;1;H ,1,N |sp^3^||2|",
     "one central pair with three neighbours"},
    {"SO`2`", -1, -1,
     "12,24,66;11,24,66;13,24,66;18 Valence "
     "Electrons|11,12,1;13,12,1|11,74,0;13,82,0|12,2,0|2,|11,12,2;13,12,1|11,"
     "72,0;13,82,0|12,2,0|11,12,1;13,12,2|11,74,0;13,80,0|12,2,0|3,2,1,Bent|1;2;S ,2.5;O ,3.5;1;O ,2,S "
     "|sp^2^||2|",
     "one extra bond: a resonance structure per oxygen, each giving up its top pair"},
    {"SO`3`", -1, -1,
     "12,24,66;11,24,66;13,24,66;17,24,66;24 Valence "
     "Electrons|11,12,1;13,12,1;17,12,1|11,74,0;13,82,0;17,88,0||3,|"
     "11,12,2;13,12,1;17,12,1|11,72,0;13,82,0;17,88,0||11,12,1;13,12,2;17,12,1|11,74,0;13,80,0;17,88,0||11,"
     "12,1;13,"
     "12,1;17,12,2|11,74,0;13,82,0;17,80,0||3,3,0,Trigonal planar|0;2;S ,2.5;O ,3.5;1;O ,2,S |sp^2^||2|",
     "three resonance structures, neutral; cell 17 gives up its left pair"},
    {"HCl", -1, -1,
     "11, 0,16;12,26,64;8 Valence Electrons|11,12,1||12,82,0||4,1,3,Diatomic|1;2;H ,2.1;Cl,3.0;1;H "
     ",1,Cl||3;1.0;1,1;"
     "2,1;11,2;12,0;H,Cl|1|",
     "two atoms: orbital diagram of type 3 instead of a hybridization"},
    {"SO`4`^2-^", -1, -1,
     "12,24,66;11,24,66;13,24,66;17,24,66;7,24,66;32 Valence "
     "Electrons(30+2)|7,12,1;11,12,1;13,12,1;17,12,1|7,26,0;"
     "11,74,0;13,82,0;17,88,0||2,2-|7,12,1;11,12,2;13,12,2;17,12,1|7,26,0;11,72,0;13,80,0;17,88,0||7,12,2;11,"
     "12,1;"
     "13,12,1;17,12,2|7,18,0;11,74,0;13,82,0;17,80,0||4,4,0,Tetrahedral|0;2;S ,2.5;O ,3.5;1;O ,2,S "
     "|sp^3^||2|",
     "the sulfate ion's two fixed alternatives"},
    {"H`2`SO`4`", -1, -1,
     "14, 0,16;10, 0,16;12,24,66;11,24,66;13,24,66;17,24,66;7,24,66;32 Valence "
     "Electrons|7,12,1;10,11,1;11,12,1;13,"
     "12,1;14,13,1;17,12,1|7,26,0;11,66,0;13,66,0;17,88,0||1,0|7,12,2;10,11,1;11,12,1;13,12,1;14,13,1;17,12,"
     "2|7,24,"
     "0;11,66,0;13,66,0;17,24,0||4,4,0,Tetrahedral|1;3;H ,2.1;S ,2.5;O ,3.5;1;O ,2,S |sp^3^||2|",
     "hydrogens behind oxygens; the fixed alternative with two S=O; polar because J differs from the outer "
     "atoms"},
    {"SF`6`", -1, -1,
     "12,24,66;8,26,64;7,26,64;6,26,64;18,26,64;16,26,64;17,26,64;48 Valence "
     "Electrons|6,12,1;7,12,1;8,12,1;16,12,1;"
     "17,12,1;18,12,1|6,37,0;7,26,0;8,133,0;16,161,0;17,88,0;18,164,0|||6,6,0,Octahedral|0;2;S ,2.5;F "
     ",4.0;1;F ,2,"
     "S |d^2^sp^3^||2|",
     "six ring atoms take the J = 6 cells"},
    {"XeF`4`", -1, -1,
     "12,90, 0;11,26,64;13,26,64;17,26,64;7,26,64;36 Valence "
     "Electrons|7,12,1;11,12,1;13,12,1;17,12,1|7,26,0;11,74,"
     "0;13,82,0;17,88,0|12,36,0||6,4,2,Square planar|0;2;Xe,0.0;F ,4.0;1;F ,2,Xe|d^2^sp^3^||2|",
     "expanded octet: two central pairs with four neighbours (code 36)"},
    {"ClF`3`", -1, -1,
     "12,26,64;11,26,64;13,26,64;17,26,64;28 Valence "
     "Electrons|11,12,1;13,12,1;17,12,1|11,74,0;13,82,0;17,88,0|12,5,"
     "0||5,3,2,T-shaped|1;2;Cl,3.0;F ,4.0;1;F ,2,Cl|dsp^3^||2|",
     "two central pairs with three neighbours (code 5)"},
    {"XeF`2`", -1, -1,
     "12,90, 0;11,26,64;13,26,64;22 Valence "
     "Electrons|11,12,1;13,12,1|11,74,0;13,82,0|12,69,0||5,2,3,Linear|0;2;Xe,"
     "0.0;F ,4.0;1;F ,2,Xe|dsp^3^||2|",
     "three central pairs with two neighbours (code 69)"},
    {"PCl`5`", -1, -1,
     "12,16,74;11,26,64;13,26,64;7,26,64;18,26,64;16,26,64;40 Valence "
     "Electrons|7,12,1;11,12,1;13,12,1;16,12,1;18,"
     "12,1|7,26,0;11,74,0;13,82,0;16,161,0;18,164,0|||5,5,0,Trigonal bipyramidal|0;2;P ,2.1;Cl,3.0;1;Cl,2,P "
     "|dsp^3^||2|",
     "five ring atoms take the J = 5 cells"},
    {"BF`3`", -1, -1,
     "12, 0,26;11,26,64;13,26,64;17,26,64;24 Valence "
     "Electrons|11,12,1;13,12,1;17,12,1|11,74,0;13,82,0;17,88,0|||3,"
     "3,0,Trigonal planar|0;2;B ,2.0;F ,4.0;1;F ,2,B |sp^2^||2|",
     "a boron centre with three neighbours keeps six electrons"},
    {"HCN", -1, -1,
     "11, 0,16;12, 0,90;13,16,74;10 Valence "
     "Electrons|11,12,1;13,12,1|11,0,0;13,82,0||1,|11,12,1;13,12,3|11,0,0;13,"
     "16,0|12,0,0|2,2,0,Linear|1;3;H ,2.1;C ,2.5;N ,3.0;2;H ,1,C ;N ,2,C |sp||2|",
     "fixed skeleton; hydrogen on one side: a triple bond to the other"},
    {"CH`3`OH", -1, -1,
     "12, 0,90;11, 0,16;13,24,66;17, 0,16;7, 0,16;14, 0,16;14 Valence "
     "Electrons|7,12,1;11,12,1;13,12,1;14,13,1;17,"
     "12,1|7,0,0;11,0,0;13,66,0;17,0,0|||4,4,0,Tetrahedral|1;3;C ,2.5;H ,2.1;O ,3.5;2;H ,1,C ;O ,2,C "
     "|sp^3^||2|",
     "fixed skeleton: the hydroxyl hydrogen behind the oxygen"},
    {"CO", -1, -1,
     "11, 0,90;12,24,66;10 Valence "
     "Electrons|11,12,1|11,74,0|12,2,0|1,|11,12,3|11,8,0|12,16,0|2,1,1,Diatomic|1;2;C ,"
     "2.5;O ,3.5;1;C ,1,O ||4;3.0;1,2;3,1;4,1;2,2;6,2;7,1;8,1;11,2;12,2;13,2;14,2;15,2;C,O|1|",
     "one neighbour and two extra bonds: a triple bond, the central pair turned to the right"},
    {"O`2`", -1, -1,
     "12,24,66;11,24,66;12 Valence "
     "Electrons|11,12,1|11,74,0|12,66,0|1,|11,12,2|11,72,0|12,66,0|3,1,2,Diatomic|0;1;"
     "O ,3.5;1;O ,0,O ||2;2.0;1,2;3,2;4,1;5,1;2,2;6,2;7,1;8,1;11,2;12,2;13,2;14,2;15,2;16,1;17,1;O,O|1|",
     "type 2 diagram: the pi* pair filled one electron each"},
    {"OH^-^", -1, -1,
     "12,24,66;11, 0,16;8 Valence Electrons(7+1)|11,12,1||12,82,0|1,-|11,12,1||12,82,0|4,1,3,Diatomic|1;2;O "
     ",3.5;H "
     ",2.1;1;H ,1,O ||3;1.0;1,1;2,1;11,2;12,0;O^-^,H|1|",
     "type 3 with the charge on the heavy atom keeps bond order 1.0"},
    {"CN^-^", -1, -1,
     "11, 0,90;12,16,74;10 Valence "
     "Electrons(9+1)|11,12,1|11,74,0|12,2,0|1,-|11,12,3|11,8,0|12,16,0|2,1,1,Diatomic|1;"
     "2;C ,2.5;N ,3.0;1;C ,1,N ||4;3.0;1,2;3,1;4,1;2,2;6,2;7,1;8,1;11,2;12,2;13,2;14,2;15,2;C,N^-^|1|",
     "type 4 takes the charge from the larger count"},
    {"BH", -1, -1,
     "12, 0,26;11, 0,16;4 Valence Electrons|11,12,1||12,2,0||2,1,1,Diatomic|1;2;B ,2.0;H ,2.1;1;H ,2,B "
     "||3;1.0;1,1;"
     "2,1;11,2;12,0;B,H|1|",
     "no multiple bond to hydrogen (section 4 empty); the boron keeps one electron for the bond"},
    {"HB", -1, -1,
     "11, 0,16;12, 0,26;4 Valence Electrons|11,12,1||12,2,0||2,1,1,Diatomic|1;2;H ,2.1;B ,2.0;1;H ,2,B "
     "||3;1.0;1,1;"
     "2,1;11,2;12,0;H,B|1|",
     "the same molecule written the other way round has the same bond order"},
    {"NH", -1, -1,
     "12,16,74;11, 0,16;6 Valence Electrons|11,12,1||12,66,0||3,1,2,Diatomic|1;2;N ,3.0;H ,2.1;1;H ,1,N "
     "||3;1.0;1,1;"
     "2,1;11,2;12,0;N,H|1|",
     "one extra bond but hydrogen cannot take it: no empty resonance header"},
    {"NO`2`", -1, -1,
     "12,16,74;11,24,66;13,24,66;17 Valence "
     "Electrons|11,12,1;13,12,1|11,74,0;13,82,0|12,0,2|2,0|11,12,2;13,12,1|11,"
     "72,0;13,82,0|12,0,2|11,12,1;13,12,2|11,74,0;13,80,0|12,0,2|3,2,1,Bent|1;2;N ,3.0;O ,3.5;1;O ,2,N "
     "|sp^2^||2|",
     "a radical with a fixed text"},
    {"NO", -1, -1,
     "11,16,74;12,24,66;11 Valence "
     "Electrons|11,12,1|11,74,0|12,16,2|1,0|11,12,2|11,8,2|12,80,0|3,1,2,Diatomic|1;2;N "
     ",3.0;O ,3.5;1;N ,1,O ||4;2.5;1,2;3,1;4,1;5,1;2,2;6,2;7,1;8,1;11,2;12,2;13,2;14,2;15,2;16,1;N,O|1|",
     "a radical with a fixed text"},
    {"LiH", -1, -1,
     "12, 0,16;11, 0,16;2 Valence Electrons|11,12,1||||1,1,0,Diatomic|1;2;H ,2.1;Li,1.0;1;H "
     ",2,Li||1;1.0;1,1;2,1;11,"
     "2;12,0;H,Li|1|",
     "lithium hydride's fixed text"},
    {"C`2`", -1, -1, "||||||||2;2.0;1,2;3,1;4,1;2,2;6,1;7,1;11,2;12,2;13,2;14,2;C,C|",
     "two atoms without a Lewis structure: only the orbital diagram"},
    {"He`2`", -1, -1, "||||||||1;0.0;1,2;2,2;11,2;12,2;He,He|", "no bond at all: bond order 0.0"},
    // Re-layouts: the structure follows the grid the view shows.
    {"H`2`O", 11, 13,
     "11, 0,16;13, 0,16;12,24,66;8 Valence Electrons|11,12,1;13,12,1||12,66,0||4,2,2,Bent|1;2;H ,2.1;O "
     ",3.5;1;H ,1,O |sp^3^||2|",
     "dropping H on H changes nothing"},
    {"SO`2`", 1, 2,
     "12,24,66;11,24,66;13,24,66;18 Valence "
     "Electrons|11,12,1;13,12,1|11,74,0;13,82,0|12,2,0|2,|11,12,2;13,12,1|11,"
     "72,0;13,82,0|12,2,0|11,12,1;13,12,2|11,74,0;13,80,0|12,2,0|3,2,1,Bent|1;2;S ,2.5;O ,3.5;1;O ,2,S "
     "|sp^2^||2|",
     "empty cells exchange nothing"},
    {"SO`2`", 12, 11,
     "11,24,66;12,24,66;13,24,66;18 Valence "
     "Electrons|11,12,1;13,12,1|11,74,0;13,82,0|12,2,0|2,|11,12,2;13,12,1|11,"
     "72,0;13,82,0|12,2,0|11,12,1;13,12,2|11,74,0;13,80,0|12,2,0|3,2,1,Bent|1;2;S ,2.5;O ,3.5;2;S ,1,O ;O "
     ",0,O "
     "|sp^2^||2|",
     "O in the centre: atoms in cell order, and the polarity compares S and O with the new central O"},
    {"HCl", 11, 12,
     "11,26,64;12, 0,16;8 Valence Electrons|11,12,1|11,74,0|||1,1,0,Diatomic|1;2;H ,2.1;Cl,3.0;1;Cl,2,H "
     "||3;1.0;1,1;"
     "2,1;11,2;12,0;H,Cl|1|",
     "H in the centre of a two-atom species: Cl is now the terminal atom"},
};

// Every row must succeed, which here means a code of zero or below. Rows that return only an
// orbital diagram therefore pass the same check as full structures.
TEST(LewisStructure, Descriptions) {
  for (const Case& c : kDescriptions) {
    // The trace names the formula, the swap pair and the reason, so a failing row can be found
    // from the test log alone.
    SCOPED_TRACE(std::string(c.formula) + " (" + std::to_string(c.a) + "," + std::to_string(c.b) +
                 "): " + c.why);
    // Without this reset, the message streamed on failure could be one left by an earlier row.
    SetEngineStatus(kStatusNone);
    const Described d = Describe(c.formula, c.a, c.b);
    // GetEngineMessage is streamed only when the expectation fails, so it explains a refusal that
    // should not have happened.
    EXPECT_LE(d.code, 0) << GetEngineMessage();
    EXPECT_EQ(d.text, c.description);
  }
}

// One row of the refusal table: the engine must return a positive code and leave exactly this
// status.
struct StatusCase {
  const char* formula;
  int a, b;
  int status;
  const char* why;
};

// Two rows check that the parser's statuses for a bad symbol and a stray parenthesis come through
// unchanged. A count of a thousand million must be refused rather than expanded into atoms. The
// last two rows show that a swap can turn a formula that succeeds unswapped into a refusal.
constexpr StatusCase kStatuses[] = {
    {"H`2`O`2`", -1, -1, kStatusNoCentralAtom, "no element occurs once"},
    {"C`2`H`6`", -1, -1, kStatusNoCentralAtom, "no element occurs once"},
    {"Ne", -1, -1, kStatusNoLewisForSingleElement, "one atom"},
    {"NaCl", -1, -1, kStatusMetalCompound, "a metal"},
    {"LiF", -1, -1, kStatusMetalCompound, "lithium beside another element, not LiH"},
    {"ClO`2`", -1, -1, kStatusOddValenceElectrons, "19 electrons"},
    {"IF`7`", -1, -1, kStatusNoLewisStructure, "a seventh ring atom would never be placed"},
    {"CH`40`", -1, -1, kStatusNoLewisStructure, "forty atoms around one centre"},
    {"NH`2`OH", -1, -1, kStatusNoLewisStructure, "three hydrogens behind one oxygen"},
    {"P`4`", -1, -1, kStatusNoLewisStructure, "too few electrons for the ring atoms"},
    {"CH`4`^2-^", -1, -1, kStatusNoLewisStructure, "ten electrons around carbon"},
    {"HF`2`^-^", -1, -1, kStatusMetalCompound, "hydrogen cannot hold two neighbours"},
    {"Xx", -1, -1, kStatusInvalidElementSymbol, "the parser's own status"},
    {"H`2`O)", -1, -1, kStatusIllegalFormulaOrNumber, "the parser's own status, not status 15"},
    {"O`1000000000`", -1, -1, kStatusNoLewisStructure, "a huge count is refused, not expanded"},
    {"H`2`O", 12, 11, kStatusMetalCompound, "H dragged to the centre of water"},
    {"NO`2`", 12, 11, kStatusOddValenceElectrons, "the fixed radical text fits only its own skeleton"},
};

// The status is read from the global after the call, so the reset before each row stops a status
// left by the previous row from passing the check.
TEST(LewisStructure, Statuses) {
  for (const StatusCase& c : kStatuses) {
    SCOPED_TRACE(std::string(c.formula) + ": " + c.why);
    SetEngineStatus(kStatusNone);
    const Described d = Describe(c.formula, c.a, c.b);
    EXPECT_GT(d.code, 0);
    EXPECT_EQ(GetEngineStatus(), c.status) << GetEngineMessage();
  }
}

// LewisFirstStep runs only the first step, whose text is the atom list alone. complete() appends
// to that same string, which is why the final text still starts with the first step's prefix. Cell
// values hold the first letter in the upper 16 bits and the second in the lower, with a blank for
// a one-letter symbol: 'H' << 16 | ' ' is 72 * 65536 + 32 = 4718624.
TEST(LewisStructure, FirstStepLeavesTheAtomListAndTheGrids) {
  LewisFirstStep water("H`2`O");
  ASSERT_EQ(water.code, 0);
  EXPECT_EQ(water.text, "11, 0,16;13, 0,16;12,24,66;");
  // Right after the first step, before any drop, the working grid and its copy must be equal.
  EXPECT_EQ(water.grid, water.copy);
  EXPECT_EQ(LewisCellSymbol(water.grid[12]), "O ");
  EXPECT_EQ(water.grid[11], 'H' << 16 | ' ');
  // Ring count, central number and atom count are already set by the first step, while centralCode
  // and centralElectrons are checked only after complete().
  EXPECT_EQ(water.work.ringCount, 2);
  EXPECT_EQ(water.work.centralNumber, 8);
  EXPECT_EQ(water.work.atomCount, 3);
  // complete() works on the grid and record left by the constructor, so it depends on a successful
  // first step; the grid test below shows it refusing a record that was never filled.
  ASSERT_EQ(water.complete(), 0);
  EXPECT_EQ(water.work.centralCode, 66);
  EXPECT_EQ(water.work.centralElectrons, 4);
  EXPECT_TRUE(water.text.starts_with("11, 0,16;13, 0,16;12,24,66;8 Valence Electrons|"));
}

// The text, record and grids that water filled are passed to a failing first step, which must
// empty all of them. A caller that reuses them therefore never sees water's data under a refused
// formula.
TEST(LewisStructure, FailedFirstStepClearsEverything) {
  LewisFirstStep step("H`2`O");
  ASSERT_EQ(step.code, 0);
  const MarkedText bad = MarkupToKinds("H`2`O`2`");
  EXPECT_GT(LewisStructure(bad.text, bad.kinds, step.text, step.work, step.grid, step.copy), 0);
  EXPECT_TRUE(step.text.empty());
  EXPECT_EQ(step.grid, LewisGrid{});
  EXPECT_EQ(step.work.atomCount, 0);
}

// Starts from ammonia's valid first step and corrupts one cell at a time: an empty centre, an
// unknown or unprintable symbol, and atoms where the ring cells do not allow them. Each altered
// grid must be refused with code 2 and a definite status rather than described.
TEST(LewisStructure, DescriptionOfAnyGridIsATextOrAStatus) {
  LewisFirstStep ammonia("NH`3`");
  ASSERT_EQ(ammonia.code, 0);
  struct GridCase {
    int cell;
    int value;
    int status;
    const char* why;
  };
  const GridCase cases[] = {
      {12, 0, kStatusNoLewisStructure, "no central atom"},
      {11, 'X' << 16 | 'x', kStatusInvalidElementSymbol, "no element"},
      {11, -5, kStatusInvalidElementSymbol, "not a symbol at all"},
      {1, 'H' << 16 | ' ', kStatusNoLewisStructure, "an atom behind no ring cell"},
      {20, 'H' << 16 | ' ', kStatusNoLewisStructure, "an outer atom behind an empty ring cell"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Fresh copies of the grid and record for each case keep every change apart from ammonia's own
    // and from the later cases.
    LewisGrid moved = ammonia.grid;
    moved[static_cast<std::size_t>(c.cell)] = c.value;
    LewisWork work = ammonia.work;
    std::string text;
    SetEngineStatus(kStatusNone);
    EXPECT_EQ(LewisDescription(ammonia.formula.text, ammonia.formula.kinds, text, work, moved, ammonia.copy),
              2);
    EXPECT_EQ(GetEngineStatus(), c.status);
  }
  // A default LewisWork stands for a record no first step filled. The grid is still ammonia's
  // valid one, so the refusal comes from the record alone.
  ammonia.work = LewisWork{};
  SetEngineStatus(kStatusNone);
  EXPECT_EQ(ammonia.complete(), 2) << "a record never filled";
  EXPECT_EQ(GetEngineStatus(), kStatusNoLewisStructure);
}

// For C2 the first step itself returns kLewisOnlyMo, with a text of eight '|' separators and
// nothing between them, followed by the orbital diagram. The status is still
// kStatusNoLewisStructure, so a caller must go by the code, not by whether a status is set.
TEST(LewisStructure, OnlyTheOrbitalDiagramForTwoAtomsWithoutAStructure) {
  SetEngineStatus(kStatusNone);
  const LewisFirstStep carbon("C`2`");
  EXPECT_EQ(carbon.code, kLewisOnlyMo);
  EXPECT_TRUE(carbon.text.starts_with("||||||||2;2.0;"));
  EXPECT_EQ(GetEngineStatus(), kStatusNoLewisStructure) << "the second step's reason stays recorded";
}

// SwapLewisCells returns false and leaves the grid unchanged when both cells hold the same symbol,
// when a cell is empty, or when an index lies outside the grid (here 25 and -1). Otherwise it
// exchanges the two values and returns true.
TEST(LewisStructure, SwapFollowsTheDropRules) {
  LewisGrid grid{};
  grid[11] = LewisCellValue("H");
  grid[12] = LewisCellValue("O");
  grid[13] = LewisCellValue("H");
  LewisGrid moved = grid;
  EXPECT_FALSE(SwapLewisCells(moved, 11, 13)) << "same symbol";
  EXPECT_FALSE(SwapLewisCells(moved, 11, 10)) << "empty cell";
  EXPECT_FALSE(SwapLewisCells(moved, 11, 25)) << "beyond the grid";
  EXPECT_FALSE(SwapLewisCells(moved, -1, 12)) << "before the grid";
  // None of the four refused calls may have changed the grid.
  EXPECT_EQ(moved, grid);
  EXPECT_TRUE(SwapLewisCells(moved, 11, 12));
  EXPECT_EQ(LewisCellSymbol(moved[11]), "O ");
  EXPECT_EQ(LewisCellSymbol(moved[12]), "H ");
}

// For Cl, LewisCellValue gives 'C' << 16 | 'l', which is 67 * 65536 + 108 = 4391020.
// LewisCellSymbol reverses this, padding a one-letter symbol with a blank and giving two blanks
// for 0. LewisRingInFront maps a cell to the ring cell in front of it (14 to 13, 0 to 6) and gives
// -1 for cell 1, which has none.
TEST(LewisStructure, CellValues) {
  EXPECT_EQ(LewisCellValue("Cl"), 'C' << 16 | 'l');
  EXPECT_EQ(LewisCellSymbol(LewisCellValue("Cl")), "Cl");
  EXPECT_EQ(LewisCellSymbol(LewisCellValue("N")), "N ");
  EXPECT_EQ(LewisCellSymbol(0), "  ");
  EXPECT_EQ(LewisCellSymbol(-1), "  ") << "no printable letters";
  EXPECT_EQ(LewisRingInFront(14), 13);
  EXPECT_EQ(LewisRingInFront(0), 6);
  EXPECT_EQ(LewisRingInFront(1), -1);
}

}  // namespace
}  // namespace tavilor
