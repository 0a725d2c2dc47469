// The equation document reader on arbitrary bytes (files, drops and the
// clipboard of other programs): nothing may crash, whatever it accepts is
// within the record's limits, and an accepted record writes back to bytes
// that read as the same record.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/notation/equation_text.h"
#include "engine/notation/formula_record.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace tavilor;

void CheckAccepted(const FormulaRecord& record) {
  Check(record.text.size() <= kMarkedTextLimit, "at most 255 characters");
  Check(record.text.kinds.size() == record.text.size(), "one kind per character");
  for (std::size_t i = 0; i < record.text.size(); ++i) {
    const char c = record.text.text[i];
    Check(c >= 32 && c <= 126 && c != '`' && c != '^', "printable characters, no markers");
    const int kind = record.text.kinds[i];
    Check(kind == KIND_NORMAL || kind == KIND_SUBSCRIPT || kind == KIND_SUPERSCRIPT, "base kinds only");
  }
  Check(record.font.face.size() < kFontFaceBytes, "the face fits with its terminator");
  Check(record.font.face.find('\0') == std::string::npos, "the face holds no zero");
  Check(record.font.weight >= 0 && record.font.weight <= 1000, "weight 0..1000");
  Check(record.backgroundMode == kBackgroundTransparent || record.backgroundMode == kBackgroundOpaque,
        "a known background mode");
  Check(record.textColor <= 0xFFFFFF && record.backgroundColor <= 0xFFFFFF, "24-bit colours");

  const auto again = EncodeEquationDocument(record);
  Check(again.has_value() && again->size() == kEquationDocumentSize, "an accepted record writes back");
  Check(DecodeEquationDocument(*again) == record, "and reads back the same");

  const std::string math = MarkedTextToMathml(record.text);
  Check(math.starts_with("<math") && math.ends_with("</math>"), "one math element");
  (void)MarkedTextToUnicode(record.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::uint8_t> input(data, data + size);
  if (const auto record = DecodeEquationDocument(input)) CheckAccepted(*record);
  if (const auto text = DecodeTextPackageBytes(input)) {
    FormulaRecord record;
    record.text = *text;
    CheckAccepted(record);
  }
  // The same bytes as a document of the right size and count, so that the
  // fields past the text get explored too.
  std::vector<std::uint8_t> document = input;
  document.resize(kEquationDocumentSize, 0);
  for (std::size_t i = kFormulaRecordSize; i < kEquationDocumentSize; ++i) document[i] = 0;
  if (const auto record = DecodeEquationDocument(document)) CheckAccepted(*record);

  // The writers also take texts built in the program (wizard steps with the
  // highlight bit, stray kinds): any kind, any character, a long text's length.
  MarkedText any;
  for (std::size_t i = 0; i < std::min(size, kLongMarkedTextLimit / 8); ++i)
    any.push_back(static_cast<char>(data[i]), data[(i * 7) % size] & 0x1F);
  const std::string math = MarkedTextToMathml(any);
  Check(math.starts_with("<math") && math.ends_with("</math>"), "one math element for any kinds");
  (void)MarkedTextToUnicode(any);
  return 0;
}
