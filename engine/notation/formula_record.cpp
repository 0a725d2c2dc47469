/*
 * Serializes the formula edit's record into fixed-size little-endian byte blocks, and reads such
 * blocks back with checks. EncodeTextPackageBytes and DecodeTextPackageBytes handle the first 1280
 * bytes: the text, then one kind per character. EncodeEquationDocument starts from that package
 * and grows it to 1360 zeroed bytes. It then writes the font, face, alignment, background and
 * colours after it, ending with a zero count. DecodeEquationDocument checks size and count,
 * decodes the package through the same text decoder, then reads the remaining fields, replacing an
 * out-of-range weight or background mode with the default record's value.
 */
#include "engine/notation/formula_record.h"

#include <algorithm>
#include <cstring>

namespace tavilor {

namespace {

// Characters of the text area; the int32 kinds begin right after it, at byte 256, four bytes per
// character.
constexpr std::size_t kTextBytes = 256;
constexpr std::size_t kFontOffset = kTextPackageBytes;
// The font's fixed part takes 28 bytes: five int32 (20 bytes) then eight flag bytes, so the face
// starts at 1280 + 28 = 1308.
constexpr std::size_t kFaceOffset = kFontOffset + 28;
constexpr std::size_t kAlignmentOffset = kFaceOffset + kFontFaceBytes;
constexpr std::size_t kCountOffset = kFormulaRecordSize;
// 1308 + 32 = 1340 starts the alignment block, whose four 32-bit fields end at 1356, the record
// size; the count follows at 1356 and ends at 1360.
static_assert(kAlignmentOffset + 16 == kFormulaRecordSize);
static_assert(kCountOffset + 4 == kEquationDocumentSize);

constexpr std::int32_t kMaxWeight = 1000;

// Little-endian, lowest byte first: 0x01020304 is stored as 04 03 02 01. The caller must have
// sized `out` to hold at + 4 bytes.
void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void PutI32(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t value) {
  PutU32(out, at, static_cast<std::uint32_t>(value));
}
std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
  return value;
}
// The cast turns the stored two's-complement pattern back into a signed value, so the default
// height -14, written as 0xFFFFFFF2, reads as -14 again.
std::int32_t GetI32(std::span<const std::uint8_t> in, std::size_t at) {
  return static_cast<std::int32_t>(GetU32(in, at));
}

// A UTF-8 continuation byte has the bit pattern 10xxxxxx.
bool IsContinuationByte(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// At most `limit` bytes of UTF-8 `text`, never ending inside a character.
std::string CutUtf8(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // Steps back while the byte at the cut is a continuation, so a character that straddles the
  // limit is dropped whole: a two-byte character at bytes 30 and 31 with limit 31 leaves 30 bytes.
  std::size_t end = limit;
  while (end > 0 && IsContinuationByte(static_cast<unsigned char>(text[end]))) --end;
  return std::string(text.substr(0, end));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeTextPackageBytes(const MarkedText& text) {
  // Up to 255 characters leave byte 255 and every byte after the text zero, so the decoder always
  // finds its terminator within the first 256 bytes.
  if (text.size() > kMarkedTextLimit) return std::nullopt;
  std::vector<std::uint8_t> bytes(kTextPackageBytes, 0);
  std::memcpy(bytes.data(), text.text.data(), text.size());
  // Kinds are written as drawn, without the highlight bit, so whatever this
  // program writes it can read back.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Characters beyond the end of the kinds vector are stored as normal.
    const int kind = i < text.kinds.size() ? DrawnKind(text.kinds[i]) : KIND_NORMAL;
    PutI32(bytes, kTextBytes + 4 * i, kind);
  }
  return bytes;
}

std::optional<MarkedText> DecodeTextPackageBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kTextPackageBytes) return std::nullopt;
  // The text runs to the first zero; with none in the first 256 bytes the package is refused.
  const auto end = std::find(bytes.begin(), bytes.begin() + kTextBytes, std::uint8_t{0});
  if (end == bytes.begin() + kTextBytes) return std::nullopt;
  const auto length = static_cast<std::size_t>(end - bytes.begin());
  MarkedText out;
  for (std::size_t i = 0; i < length; ++i) {
    const std::uint8_t code = bytes[i];
    // Only kinds up to the text's length are read and checked; the rest of the kind area is not
    // looked at.
    const std::int32_t kind = GetI32(bytes, kTextBytes + 4 * i);
    // The markers cannot stand for themselves in marked text.
    if (code < 32 || code > 126 || code == '`' || code == '^') return std::nullopt;
    if (kind != KIND_SUBSCRIPT && kind != KIND_SUPERSCRIPT && kind != KIND_NORMAL) return std::nullopt;
    out.push_back(static_cast<char>(code), kind);
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> EncodeEquationDocument(const FormulaRecord& record) {
  auto package = EncodeTextPackageBytes(record.text);
  if (!package) return std::nullopt;
  std::vector<std::uint8_t> bytes = std::move(*package);
  // The package already fills the first 1280 bytes; the rest is zero-filled, which also pads the
  // face with zeros.
  bytes.resize(kEquationDocumentSize, 0);
  const LogicalFont& font = record.font;
  PutI32(bytes, kFontOffset, font.height);
  PutI32(bytes, kFontOffset + 4, font.width);
  PutI32(bytes, kFontOffset + 8, font.escapement);
  PutI32(bytes, kFontOffset + 12, font.orientation);
  PutI32(bytes, kFontOffset + 16, font.weight);
  const std::uint8_t flags[] = {font.italic,       font.underline,     font.strikeOut, font.charSet,
                                font.outPrecision, font.clipPrecision, font.quality,   font.pitchAndFamily};
  // The eight one-byte fields follow the five int32 at offsets 20 to 27.
  std::copy(std::begin(flags), std::end(flags), bytes.begin() + kFontOffset + 20);
  // The face: NULs inside would end it early on reading, so it stops there.
  const std::string_view face(font.face.c_str());
  // At most 31 bytes, so the 32nd face byte stays zero as the terminator.
  const std::string stored = CutUtf8(face, kFontFaceBytes - 1);
  std::copy(stored.begin(), stored.end(), bytes.begin() + kFaceOffset);
  PutI32(bytes, kAlignmentOffset, record.alignment);
  PutI32(bytes, kAlignmentOffset + 4, record.backgroundMode);
  // Only the low 24 bits of a colour are kept; the top byte is always written as zero.
  PutU32(bytes, kAlignmentOffset + 8, record.textColor & 0xFFFFFFu);
  PutU32(bytes, kAlignmentOffset + 12, record.backgroundColor & 0xFFFFFFu);
  PutU32(bytes, kCountOffset, 0);
  return bytes;
}

std::optional<FormulaRecord> DecodeEquationDocument(std::span<const std::uint8_t> bytes) {
  // Anything but exactly 1360 bytes, or a non-zero count of further items, is refused before any
  // field is read.
  if (bytes.size() != kEquationDocumentSize) return std::nullopt;
  if (GetU32(bytes, kCountOffset) != 0) return std::nullopt;
  auto text = DecodeTextPackageBytes(bytes);
  if (!text) return std::nullopt;
  FormulaRecord record;
  // A default-constructed record supplies the fallbacks: weight 400 and background mode 1.
  const FormulaRecord defaults;
  record.text = std::move(*text);
  LogicalFont& font = record.font;
  font.height = GetI32(bytes, kFontOffset);
  font.width = GetI32(bytes, kFontOffset + 4);
  font.escapement = GetI32(bytes, kFontOffset + 8);
  font.orientation = GetI32(bytes, kFontOffset + 12);
  font.weight = GetI32(bytes, kFontOffset + 16);
  // Only the weight is range-checked among the font integers; height, width, escapement and
  // orientation are taken as stored.
  if (font.weight < 0 || font.weight > kMaxWeight) font.weight = defaults.font.weight;
  std::uint8_t* flags[] = {&font.italic,       &font.underline,     &font.strikeOut, &font.charSet,
                           &font.outPrecision, &font.clipPrecision, &font.quality,   &font.pitchAndFamily};
  for (std::size_t i = 0; i < std::size(flags); ++i) *flags[i] = bytes[kFontOffset + 20 + i];
  // The face ends at its zero or after 31 bytes, whichever comes first.
  const auto* faceBegin = reinterpret_cast<const char*>(bytes.data() + kFaceOffset);
  const std::string_view faceBytes(faceBegin, kFontFaceBytes - 1);
  font.face = CutUtf8(faceBytes.substr(0, faceBytes.find('\0')), kFontFaceBytes - 1);
  record.alignment = GetI32(bytes, kAlignmentOffset);
  record.backgroundMode = GetI32(bytes, kAlignmentOffset + 4);
  if (record.backgroundMode != kBackgroundTransparent && record.backgroundMode != kBackgroundOpaque)
    record.backgroundMode = defaults.backgroundMode;
  // Masking drops whatever another program put in the top byte.
  record.textColor = GetU32(bytes, kAlignmentOffset + 8) & 0xFFFFFFu;
  record.backgroundColor = GetU32(bytes, kAlignmentOffset + 12) & 0xFFFFFFu;
  return record;
}

}  // namespace tavilor
