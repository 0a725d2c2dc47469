/*
 * Tests the fixed-size binary equation document that EncodeEquationDocument writes from a
 * FormulaRecord and DecodeEquationDocument reads back. The text fills the first 256 bytes with a
 * zero terminator, and its kinds fill the next 1024 as one little-endian 32-bit word per
 * character. Font fields follow from offset 1280, with the face name at 1308, then alignment,
 * background mode, colours and an item count. Decoding refuses a document whose size, text or
 * kinds break the rules, but it mends font weight, colours, background mode and an unterminated
 * face. The first 1280 bytes also serve alone as a text package.
 */
#include "engine/notation/formula_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavilor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian: bytes F2 FF FF FF read as 0xFFFFFFF2, which the layout test expects as height
// -14.
std::uint32_t U32At(const Bytes& bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
         std::uint32_t(bytes[at + 3]) << 24;
}
// Writes the low byte first, mirroring U32At; it indexes rather than appends, so the vector must
// already reach at + 4.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

FormulaRecord Sulfate() {
  FormulaRecord record;
  record.text = MarkupToKinds("SO`4`^2-^");
  return record;
}

Bytes Encoded(const FormulaRecord& record) {
  const auto bytes = EncodeEquationDocument(record);
  EXPECT_TRUE(bytes);
  // A failed encode is recorded by the expectation above and yields an empty vector, which
  // decoding refuses.
  return bytes.value_or(Bytes{});
}

// The sulfate ion with the record defaults, byte for byte where it matters.
TEST(FormulaRecord, DefaultSulfateDocumentLayout) {
  const Bytes bytes = Encoded(Sulfate());
  ASSERT_EQ(bytes.size(), kEquationDocumentSize);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), std::string("SO42-\0", 6));
  // These are the raw kinds of S, O, the subscript 4, and the charge 2 and minus, as the document
  // stores them.
  const std::uint32_t kinds[] = {4, 4, 1, 2, 2};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(U32At(bytes, 256 + 4 * i), kinds[i]) << "kind " << i;
  struct Field {
    std::size_t offset;
    std::uint32_t value;
    const char* name;
  };
  const Field fields[] = {
      {1276, 0, "kinds past the text are zero"},
      {1280, 0xFFFFFFF2u, "height -14"},
      {1284, 0, "width"},
      {1296, 400, "weight"},
      {1300, 0, "italic..pitch, first four bytes"},
      {1304, 0, "italic..pitch, last four bytes"},
      {1340, 0, "alignment"},
      {1344, 1, "background mode transparent"},
      {1348, 0, "text colour black"},
      {1352, 0xFFFFFF, "background colour white"},
      {1356, 0, "item count"},
  };
  for (const Field& f : fields) EXPECT_EQ(U32At(bytes, f.offset), f.value) << f.name;
  // The face sits in a 32-byte field that ends at the alignment at 1340: its text, a terminator,
  // then zeros.
  EXPECT_EQ(std::string(bytes.begin() + 1308, bytes.begin() + 1314), std::string("Arial\0", 6));
  for (std::size_t i = 1314; i < 1340; ++i) EXPECT_EQ(bytes[i], 0) << "face padding at " << i;
}

TEST(FormulaRecord, EveryFieldSurvivesTheRoundTrip) {
  FormulaRecord record;
  record.text = MarkupToKinds("2H`2` + O`2` = 2H`2`O");
  record.font = {.height = -31,
                 .width = 7,
                 .escapement = -900,
                 .orientation = 900,
                 .weight = 700,
                 .italic = 1,
                 .underline = 1,
                 .strikeOut = 1,
                 .charSet = 238,
                 .outPrecision = 3,
                 .clipPrecision = 2,
                 .quality = 5,
                 .pitchAndFamily = 0x22,
                 .face = "DejaVu Sans Mono"};
  record.alignment = 6;
  record.backgroundMode = kBackgroundOpaque;
  record.textColor = 0x123456;
  record.backgroundColor = 0xABCDEF;
  // Each font field is set away from its default, so a field lost or swapped between encode and
  // decode breaks the equality.
  const auto decoded = DecodeEquationDocument(Encoded(record));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, record);
  EXPECT_EQ(DecodeEquationDocument(Encoded(FormulaRecord{})), FormulaRecord{}) << "empty default record";
}

TEST(FormulaRecord, EncodingKeepsTheLimits) {
  FormulaRecord record;
  record.text.append(std::string(255, 'C'), KIND_NORMAL);
  // 255 characters plus the terminator fill the 256-byte text field exactly.
  EXPECT_TRUE(EncodeEquationDocument(record)) << "255 characters fit";
  record.text.push_back('H', KIND_NORMAL);
  EXPECT_FALSE(EncodeEquationDocument(record)) << "256 characters are refused, not cut";

  // A face too long for its 31 bytes is cut between characters, never inside one.
  FormulaRecord longFace;
  longFace.font.face = std::string(30, 'x') + "é";  // 32 bytes, the last character two of them
  const auto decoded = DecodeEquationDocument(Encoded(longFace));
  ASSERT_TRUE(decoded);
  // Thirty x bytes plus the two bytes of é make 32, past the 31 allowed; cutting at 31 would split
  // é, so the face ends after the x's.
  EXPECT_EQ(decoded->font.face, std::string(30, 'x'));

  // Highlighted wizard kinds are written as their drawn kind so they read back.
  FormulaRecord highlighted;
  highlighted.text = {"H2", {KIND_NORMAL + KIND_HIGHLIGHT, KIND_SUBSCRIPT + KIND_HIGHLIGHT}};
  const auto back = DecodeEquationDocument(Encoded(highlighted));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text, (MarkedText{"H2", {KIND_NORMAL, KIND_SUBSCRIPT}}));
}

struct Rejection {
  const char* why;
  std::function<void(Bytes&)> spoil;
};

TEST(FormulaRecord, RejectsEveryMalformedDocument) {
  // Each row spoils a fresh sulfate document in one place: byte 1 is the O of SO42-, and offsets
  // 256, 260, 264 and 272 hold the kinds of its first, second, third and fifth characters.
  const Rejection cases[] = {
      {"one byte short", [](Bytes& b) { b.pop_back(); }},
      {"one byte long", [](Bytes& b) { b.push_back(0); }},
      {"empty", [](Bytes& b) { b.clear(); }},
      {"a further item counted", [](Bytes& b) { PutU32(b, 1356, 1); }},
      {"text without a zero in 256 bytes",
       [](Bytes& b) {
         std::fill(b.begin(), b.begin() + 256, 'C');
         // The kinds are made valid for all 256 characters so that the missing terminator is the
         // only fault.
         for (std::size_t i = 0; i < 256; ++i) PutU32(b, 256 + 4 * i, 4);
       }},
      {"control character", [](Bytes& b) { b[1] = '\t'; }},
      {"character 127", [](Bytes& b) { b[1] = 127; }},
      {"character above 127", [](Bytes& b) { b[1] = 0xC3; }},
      {"backtick", [](Bytes& b) { b[1] = '`'; }},
      {"caret", [](Bytes& b) { b[1] = '^'; }},
      {"kind 0", [](Bytes& b) { PutU32(b, 256, 0); }},
      {"kind 3", [](Bytes& b) { PutU32(b, 260, 3); }},
      {"highlight kind", [](Bytes& b) { PutU32(b, 264, 17); }},
      {"negative kind", [](Bytes& b) { PutU32(b, 272, 0xFFFFFFFCu); }},
  };
  for (const Rejection& c : cases) {
    Bytes bytes = Encoded(Sulfate());
    c.spoil(bytes);
    EXPECT_FALSE(DecodeEquationDocument(bytes)) << c.why;
  }
}

// Fields that cannot be trusted but need not cost the whole document.
TEST(FormulaRecord, MendsUnsafeFields) {
  struct Mend {
    const char* why;
    std::function<void(Bytes&)> spoil;
    std::function<bool(const FormulaRecord&)> holds;
  };
  // Worked mends: a face of 32 Z's keeps 31, leaving the last byte for the terminator. 0xFF102030
  // masks to 0x102030. A weight outside 0 to 1000 becomes 400. Background modes 0 and 3 become
  // transparent. A byte after the text's terminator is not read.
  const Mend cases[] = {
      {"face without a terminator ends at 31 bytes",
       [](Bytes& b) { std::fill(b.begin() + 1308, b.begin() + 1340, 'Z'); },
       [](const FormulaRecord& r) { return r.font.face == std::string(31, 'Z'); }},
      {"text colour masked to 24 bits", [](Bytes& b) { PutU32(b, 1348, 0xFF102030u); },
       [](const FormulaRecord& r) { return r.textColor == 0x102030u; }},
      {"background colour masked to 24 bits", [](Bytes& b) { PutU32(b, 1352, 0x01FFFFFFu); },
       [](const FormulaRecord& r) { return r.backgroundColor == 0xFFFFFFu; }},
      {"weight above 1000", [](Bytes& b) { PutU32(b, 1296, 1001); },
       [](const FormulaRecord& r) { return r.font.weight == 400; }},
      {"negative weight", [](Bytes& b) { PutU32(b, 1296, 0xFFFFFFFFu); },
       [](const FormulaRecord& r) { return r.font.weight == 400; }},
      {"weight 1000 kept", [](Bytes& b) { PutU32(b, 1296, 1000); },
       [](const FormulaRecord& r) { return r.font.weight == 1000; }},
      {"background mode 0", [](Bytes& b) { PutU32(b, 1344, 0); },
       [](const FormulaRecord& r) { return r.backgroundMode == kBackgroundTransparent; }},
      {"background mode 3", [](Bytes& b) { PutU32(b, 1344, 3); },
       [](const FormulaRecord& r) { return r.backgroundMode == kBackgroundTransparent; }},
      {"opaque kept", [](Bytes& b) { PutU32(b, 1344, 2); },
       [](const FormulaRecord& r) { return r.backgroundMode == kBackgroundOpaque; }},
      {"bytes past the text ignored", [](Bytes& b) { b[200] = 0xFF; },
       [](const FormulaRecord& r) { return r.text == MarkupToKinds("SO`4`^2-^"); }},
  };
  for (const Mend& c : cases) {
    // The sulfate document is encoded afresh for each row because spoil changes the bytes in
    // place.
    Bytes bytes = Encoded(Sulfate());
    c.spoil(bytes);
    const auto record = DecodeEquationDocument(bytes);
    ASSERT_TRUE(record) << c.why;
    EXPECT_TRUE(c.holds(*record)) << c.why;
  }
}

TEST(FormulaRecord, TextPackageIsTheFirst1280Bytes) {
  const Bytes document = Encoded(Sulfate());
  const auto package = EncodeTextPackageBytes(Sulfate().text);
  ASSERT_TRUE(package);
  // The package must equal the document's head byte for byte; decoding accepts the full document
  // but refuses 1279 bytes.
  EXPECT_EQ(*package, Bytes(document.begin(), document.begin() + kTextPackageBytes));
  // A package reader takes the document as it is and reads its head only.
  EXPECT_EQ(DecodeTextPackageBytes(document), Sulfate().text);
  EXPECT_FALSE(DecodeTextPackageBytes(Bytes(document.begin(), document.begin() + 1279))) << "short package";
}

}  // namespace
}  // namespace tavilor
