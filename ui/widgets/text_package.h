#pragma once
// The "Text Package" clipboard record: a MarkedText in its fixed layout of
// 256 characters of text (zero-terminated, zero-padded) followed by 256
// little-endian int32 kinds, 1280 bytes in all.

#include <optional>

#include <QByteArray>

#include "engine/notation/marked_text.h"

namespace tavilor::ui {

inline constexpr const char* kTextPackageMimeType = "application/x-tavilor-text-package";
inline constexpr int kTextPackageSize = 1280;

// Returns the record, or nothing when the text is longer than 255 characters.
std::optional<QByteArray> EncodeTextPackage(const MarkedText& text);

// Reads the first 1280 bytes of `bytes`. Returns nothing when the data is
// short, the text is not zero-terminated within 256 bytes, holds a character
// outside codes 32 to 126 or a marker (backtick, caret), or a kind is not 1, 2
// or 4.
std::optional<MarkedText> DecodeTextPackage(const QByteArray& bytes);

}  // namespace tavilor::ui
