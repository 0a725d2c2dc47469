#pragma once
// The formula edit's content record (equation, font, alignment, colours) and
// the equation document built from it: the record's 1356 bytes followed by a
// 32-bit count of further items that is always zero. Every field is written
// in little-endian order, one at a time, so the bytes are the same on every
// machine. Data read back comes from files, drops and the clipboard of other
// programs: the decoder trusts none of it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/notation/marked_text.h"

namespace tavilor {

// A logical font: height -h means h pixels for the characters themselves,
// weight runs 0..1000 (400 regular, 700 bold), face is UTF-8.
struct LogicalFont {
  std::int32_t height = -14, width = 0, escapement = 0, orientation = 0, weight = 400;
  std::uint8_t italic = 0, underline = 0, strikeOut = 0, charSet = 0, outPrecision = 0, clipPrecision = 0,
               quality = 0, pitchAndFamily = 0;
  std::string face = "Arial";  // at most 31 bytes, UTF-8
  bool operator==(const LogicalFont&) const = default;
};

struct FormulaRecord {
  MarkedText text;  // at most 255 characters
  LogicalFont font;
  std::int32_t alignment = 0;
  std::int32_t backgroundMode = 1;  // 1 transparent, 2 opaque
  std::uint32_t textColor = 0;      // 0x00BBGGRR
  std::uint32_t backgroundColor = 0xFFFFFF;
  bool operator==(const FormulaRecord&) const = default;
};

inline constexpr std::int32_t kBackgroundTransparent = 1;
inline constexpr std::int32_t kBackgroundOpaque = 2;

inline constexpr std::size_t kTextPackageBytes = 1280;
inline constexpr std::size_t kFontFaceBytes = 32;
inline constexpr std::size_t kFormulaRecordSize = 1356;
inline constexpr std::size_t kEquationDocumentSize = 1360;

// The 1280 bytes of a text package: 256 characters of text (zero-terminated,
// zero-padded) and 256 int32 kinds, zero past the text. Nothing when the text
// is longer than 255 characters.
std::optional<std::vector<std::uint8_t>> EncodeTextPackageBytes(const MarkedText& text);

// The one rule set for a text package from outside: at least 1280 bytes, a
// zero within the first 256, every character 32..126 and no marker (backtick,
// caret), every kind 1, 2 or 4. Reads the first 1280 bytes only.
std::optional<MarkedText> DecodeTextPackageBytes(std::span<const std::uint8_t> bytes);

// The document bytes (record + zero count); nothing when the text is longer
// than 255 characters. A face longer than 31 bytes is cut at a character
// boundary so the stored name stays valid UTF-8.
std::optional<std::vector<std::uint8_t>> EncodeEquationDocument(const FormulaRecord& record);

// Exactly 1360 bytes with count 0 and a valid text package in the first 1280
// bytes, else nothing. The face is read up to its zero (the 32nd byte always
// ends it), colours are masked to 24 bits, a weight outside 0..1000 or an
// unknown background mode falls back to the default.
std::optional<FormulaRecord> DecodeEquationDocument(std::span<const std::uint8_t> bytes);

}  // namespace tavilor
