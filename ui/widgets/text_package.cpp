/*
 * Wraps the engine's byte encoding of the Text Package clipboard record in QByteArray. Encoding
 * copies the engine's bytes. Decoding hands the engine a span over the array's own bytes without
 * copying, so every length and content check happens in DecodeTextPackageBytes.
 */
#include "ui/widgets/text_package.h"

#include <cstdint>
#include <span>

#include "engine/notation/formula_record.h"

namespace tavilor::ui {

// This keeps the size published to the clipboard code equal to the engine's record size.
static_assert(kTextPackageSize == static_cast<int>(kTextPackageBytes));

std::optional<QByteArray> EncodeTextPackage(const MarkedText& text) {
  const auto bytes = EncodeTextPackageBytes(text);
  if (!bytes) return std::nullopt;
  return QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
}

std::optional<MarkedText> DecodeTextPackage(const QByteArray& bytes) {
  return DecodeTextPackageBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
}

}  // namespace tavilor::ui
