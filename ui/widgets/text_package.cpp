#include "ui/widgets/text_package.h"

#include <cstdint>
#include <cstring>

#include <QtEndian>

namespace tavilor::ui {

namespace {
constexpr int kTextBytes = 256;
}  // namespace

std::optional<QByteArray> EncodeTextPackage(const MarkedText& text) {
  if (text.size() > kMarkedTextLimit) return std::nullopt;
  QByteArray bytes(kTextPackageSize, '\0');
  std::memcpy(bytes.data(), text.text.data(), text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int kind = i < text.kinds.size() ? text.kinds[i] : KIND_NORMAL;
    qToLittleEndian<std::int32_t>(kind, bytes.data() + kTextBytes + 4 * i);
  }
  return bytes;
}

std::optional<MarkedText> DecodeTextPackage(const QByteArray& bytes) {
  if (bytes.size() < kTextPackageSize) return std::nullopt;
  const char* data = bytes.constData();
  const void* end = std::memchr(data, '\0', kTextBytes);
  if (!end) return std::nullopt;
  const auto length = static_cast<std::size_t>(static_cast<const char*>(end) - data);
  MarkedText out;
  for (std::size_t i = 0; i < length; ++i) {
    const auto code = static_cast<unsigned char>(data[i]);
    const int kind = qFromLittleEndian<std::int32_t>(data + kTextBytes + 4 * i);
    // The markers cannot stand for themselves in marked text.
    if (code < 32 || code > 126 || code == '`' || code == '^') return std::nullopt;
    if (kind != KIND_SUBSCRIPT && kind != KIND_SUPERSCRIPT && kind != KIND_NORMAL) return std::nullopt;
    out.push_back(data[i], kind);
  }
  return out;
}

}  // namespace tavilor::ui
